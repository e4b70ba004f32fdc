// The installation's registration with the shell: the application entries of the installed
// editor and the uninstall entry.
#pragma once

#include <string>

namespace qx {

inline constexpr char16_t kUninstallKey[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char kUninstallName[] = "QX Writing Editor 2";

// Registers the installed editor at editor_path: the "Applications" class entry with its open
// command and the "App Paths" entry, each only where its parent key already exists. Returns the
// entries written (0 to 2).
int register_application(const std::string& editor_path);

// The uninstall command of the installation in folder: the quoted path of its "qxsetup.exe"
// followed by " -uninst".
std::string uninstall_command(const std::string& folder);

// Writes the uninstall entry (DisplayName and UninstallString) below the machine root, or with
// remove deletes it (only when it has no subkeys). True when done.
bool uninstall_entry(const char* name, const std::string& command, bool remove);

}  // namespace qx
