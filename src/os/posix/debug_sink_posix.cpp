// Debug channel on Linux: standard error, only when QX_DEBUG_STDERR is set.
#include <unistd.h>

#include <cstdlib>

#include "os/debug_sink.h"

namespace qx::os {

void debug_sink_write(const char* bytes, size_t n) {
  static const bool on = std::getenv("QX_DEBUG_STDERR") != nullptr;
  if (!on || !bytes) return;
  while (n > 0) {
    const ssize_t w = write(2, bytes, n);
    if (w <= 0) return;
    bytes += w;
    n -= static_cast<size_t>(w);
  }
}

}  // namespace qx::os
