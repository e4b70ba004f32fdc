// Other programs: starting one as a new process, and the top-level windows on the desktop (to
// find out whether a program with a known window class is running).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::os {

// Starts the program at path with no arguments and the default start-up information; the
// process and thread handles are closed at once. False when it cannot be started (always,
// outside Windows).
bool start_program(const char16_t* path);

struct TopLevelWindow {
  uintptr_t handle = 0;
  bool owned = false;  // it has an owner window
  std::u16string class_name;
};

// Every top-level window of the desktop, in the system's order (none, outside Windows).
std::vector<TopLevelWindow> top_level_windows();

}  // namespace qx::os
