// Where debug lines go besides the debug log text: the system debugger channel on Windows,
// standard error on Linux when QX_DEBUG_STDERR is set.
#pragma once

#include <cstddef>

namespace qx::os {

// Writes bytes (code page 932) to the platform's debug channel; never fails loudly.
void debug_sink_write(const char* bytes, size_t n);

}  // namespace qx::os
