// The setup window: the program's only application window (application CAB). It opens with the
// setup menu and a status view, and starts the setup half a second later through timer 101.
#pragma once

#include <windows.h>

#include <string>

#include "core/identifier.h"
#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

inline constexpr UINT_PTR kSetupTimer = 101;
inline constexpr char kProductTitle[] = "QX Writing Editor 2";

// What the setup window holds for the setup run.
struct SetupWindow {
  HWND frame = nullptr;
  HWND status_view = nullptr;
  Text* status_text = nullptr;  // behind the status view
  Text* plan = nullptr;         // the setup plan: the kind of installation and its options
  Text* extension = nullptr;    // the string of EXT, for REGEXT
  SetupContext context;         // the machine's folders the plan is computed from
  std::string notes;            // the release notes, for the help texts
  std::string folder;           // "-dst(folder)": the installation folder of an unattended run
  std::string log_path;         // "-log(file)": where an unattended run writes its status log
  bool debug = false;           // " -debug": the step trace
  bool user = false;            // " -user": user-only setup
  bool quiet = false;           // " -quiet": unattended
  bool first_timer = true;
  bool running = false;  // a command is in progress
};

// Makes the setup window in the order of its steps; null when no window could be made.
HWND setup_window_start();
// The record of a setup window, or null.
SetupWindow* setup_window(HWND frame);

}  // namespace qx
