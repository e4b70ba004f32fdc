// Shortcut files have no counterpart here: nothing is made or read.
#include "os/shell_link.h"

namespace qx::os {

bool save_shell_link(const char16_t*, const ShellLink&) {
  return false;
}

bool read_shell_link(const char16_t*, ShellLink*) {
  return false;
}

}  // namespace qx::os
