// What the setup needs to know about the machine: the special folders it installs into and
// below, the user, the running program and the system's version. Tests fill it with their own.
#pragma once

#include <string>

namespace qx {

// Folders are in the internal encoding, without a trailing separator.
struct SetupContext {
  std::string program_files;      // PFILES
  std::string app_data;           // APDAT: the user's application data
  std::string desktop;            // DESK
  std::string start_menu;         // STARTP: the user's start-menu programs
  std::string common_start_menu;  // STARTC: the start-menu programs of all users
  std::string login;              // LOGIN: the logged-in user's name
  std::string program;            // the running program's full path
  bool nt6 = true;                // version 6 or later: the class names of associations
};

// The context of this machine and process.
SetupContext current_setup_context(bool nt6);

// The running program's folder.
std::string program_folder_of(const SetupContext& context);

}  // namespace qx
