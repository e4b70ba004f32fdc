// Debug channel on Windows: the system debugger output.
#include <windows.h>

#include <string>

#include "os/debug_sink.h"

namespace qx::os {

void debug_sink_write(const char* bytes, size_t n) {
  if (!bytes || n == 0) return;
  OutputDebugStringA(std::string(bytes, n).c_str());
}

}  // namespace qx::os
