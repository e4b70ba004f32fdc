// Folders of the user and of the system named by the shell (desktop, documents, application
// data, program files, start menu), and the name of the logged-in user.
#pragma once

#include <string>

namespace qx::os {

// Values are the shell's folder numbers.
enum class ShellFolder : int {
  kPrograms = 2,   // the user's start-menu programs
  kDocuments = 5,  // the user's documents
  kDesktop = 16,
  kCommonPrograms = 23,  // the start-menu programs of all users
  kAppData = 26,         // the user's application data
  kCommonAppData = 35,   // the application data of all users
  kProgramFiles = 38,
};

// The folder's path without a trailing separator; empty when the system has none. On Windows
// through the shell's folder API. On POSIX: the environment variable QX_FOLDER_<number> when
// set (tests point folders where they like), else an XDG or HOME based folder:
//   2 $XDG_DATA_HOME/applications (~/.local/share/applications)   5 $XDG_DOCUMENTS_DIR (~/Documents)
//   16 $XDG_DESKTOP_DIR (~/Desktop)   23 /usr/share/applications   26 $XDG_CONFIG_HOME (~/.config)
//   35 /var/lib   38 /opt
std::u16string shell_folder(ShellFolder folder);

// The name of the logged-in user; empty when unknown.
std::u16string login_name();

}  // namespace qx::os
