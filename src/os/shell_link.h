// Shortcut files (".lnk") written and read through the shell's link object.
#pragma once

#include <string>

namespace qx::os {

struct ShellLink {
  std::u16string target;     // the program the link starts
  std::u16string arguments;  // empty: none
  std::u16string icon_path;  // empty: no icon location
  int icon_index = 0;
};

// Saves the link at path (replacing a file there). COM is initialised once per process, on the
// first link. False when the link cannot be made or saved (always, outside Windows).
bool save_shell_link(const char16_t* path, const ShellLink& link);

// Reads the target, arguments and icon location of the link at path back.
bool read_shell_link(const char16_t* path, ShellLink* out);

}  // namespace qx::os
