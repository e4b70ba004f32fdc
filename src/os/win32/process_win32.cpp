// Starting programs with CreateProcessW, and the desktop's top-level windows by EnumWindows.
#include <windows.h>

#include "os/process.h"

namespace qx::os {
namespace {

// EnumWindows callback; list is the caller's vector passed through LPARAM. It records the handle,
// whether the window has an owner, and the class name, which is empty when GetClassNameW fails.
// Returning TRUE continues through every window.
BOOL CALLBACK collect(HWND window, LPARAM list) {
  wchar_t name[256];
  const int n = GetClassNameW(window, name, 256);
  TopLevelWindow w;
  w.handle = reinterpret_cast<uintptr_t>(window);
  w.owned = GetWindow(window, GW_OWNER) != nullptr;
  w.class_name.assign(reinterpret_cast<const char16_t*>(name), n > 0 ? static_cast<size_t>(n) : 0);
  reinterpret_cast<std::vector<TopLevelWindow>*>(list)->push_back(std::move(w));
  return TRUE;
}

}  // namespace

// The path goes in as the application name with no command line, so no arguments are passed. Both
// handles are closed at once, because the caller neither waits for nor tracks the process.
bool start_program(const char16_t* path) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!path || !CreateProcessW(reinterpret_cast<const wchar_t*>(path), nullptr, nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// The list is in the order EnumWindows visits the windows.
std::vector<TopLevelWindow> top_level_windows() {
  std::vector<TopLevelWindow> windows;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

}  // namespace qx::os
