// Application and uninstall entries in the registry. Parent keys the system owns ("Applications",
// "App Paths", "Software") are only opened, never created.
#include "setup/registration.h"

#include "core/format.h"
#include "core/wide.h"
#include "os/registry.h"
#include "setup/setup_paths.h"

namespace qx {

// The Applications entry counts as one only if both its default values are written. Its command is
// the quoted editor path followed by a quoted %1, since %% in the format becomes a single %.
int register_application(const std::string& editor_path) {
  const std::u16string path = wide_path(editor_path);
  int written = 0;
  const os::RegistryKey applications = os::RegistryKey(os::RegistryRoot::kClassesRoot).open(u"Applications");
  if (applications.valid()) {
    Text* command = text_format("\"%s\" \"%%1\"", editor_path.c_str());
    const bool ok = command && applications.create(u"qxwrite.exe").set_string(nullptr, path) &&
                    applications.create(u"qxwrite.exe\\shell\\open\\command")
                        .set_string(nullptr, internal_to_utf16(text_contents(command)));
    text_release(command);
    written += ok;
  }
  // App Paths lives under the machine root; if it cannot be opened, that entry is skipped and not
  // counted.
  const os::RegistryKey app_paths = os::RegistryKey(os::RegistryRoot::kLocalMachine)
                                        .open(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
  if (app_paths.valid()) written += app_paths.create(u"qxwrite.exe").set_string(nullptr, path);
  return written;
}

// For folder "C:\X" the result is "C:\X\qxsetup.exe" in quotes, followed by " -uninst".
std::string uninstall_command(const std::string& folder) {
  std::string command(1, '"');
  command.append(join_path(folder, "qxsetup.exe")).append("\" -uninst");
  return command;
}

// Removal deletes the key without checking "Software". Creation first requires "Software" to
// exist; otherwise the entry is invalid and both writes fail. UninstallString is written only
// after DisplayName succeeds.
bool uninstall_entry(const char* name, const std::string& command, bool remove) {
  const os::RegistryKey machine(os::RegistryRoot::kLocalMachine);
  const std::u16string key = std::u16string(kUninstallKey) + u"\\" + internal_to_utf16(name);
  if (remove) return machine.delete_subkey(key);
  const os::RegistryKey software = machine.open(u"Software");
  const os::RegistryKey entry = software.valid() ? machine.create(key) : os::RegistryKey();
  return entry.set_string(u"DisplayName", internal_to_utf16(name)) &&
         entry.set_string(u"UninstallString", wide_path(command));
}

}  // namespace qx
