// Programs of the Windows product are not started here, and there are no windows to list.
#include "os/process.h"

namespace qx::os {

bool start_program(const char16_t*) {
  return false;
}

std::vector<TopLevelWindow> top_level_windows() {
  return {};
}

}  // namespace qx::os
