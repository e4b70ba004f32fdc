// Shell folders on POSIX: an override per folder for tests, else the XDG and HOME conventions.
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "os/posix/native_path_posix.h"
#include "os/special_folders.h"

namespace qx::os {
namespace {

// An unset variable and an empty one both give the empty string.
std::string env(const char* name) {
  const char* v = getenv(name);
  return v ? v : "";
}

// $variable when set, else $HOME followed by fallback; empty without either.
std::string xdg(const char* variable, const char* fallback) {
  std::string v = env(variable);
  if (!v.empty()) return v;
  const std::string home = env("HOME");
  return home.empty() ? std::string() : home + fallback;
}

}  // namespace

// QX_FOLDER_ followed by the enum's number, such as QX_FOLDER_0 for the first folder, overrides
// any folder. Otherwise the folder's XDG variable or its HOME fallback is used, or a fixed system
// path. Trailing slashes are cut, a lone '/' kept, and an unknown folder comes back empty.
std::u16string shell_folder(ShellFolder folder) {
  std::string path = env(("QX_FOLDER_" + std::to_string(static_cast<int>(folder))).c_str());
  if (path.empty()) {
    switch (folder) {
      case ShellFolder::kPrograms: {
        const std::string data = xdg("XDG_DATA_HOME", "/.local/share");
        // Without a data directory the result stays empty instead of a bare /applications.
        if (!data.empty()) path = data + "/applications";
        break;
      }
      case ShellFolder::kDocuments:
        path = xdg("XDG_DOCUMENTS_DIR", "/Documents");
        break;
      case ShellFolder::kDesktop:
        path = xdg("XDG_DESKTOP_DIR", "/Desktop");
        break;
      case ShellFolder::kCommonPrograms:
        path = "/usr/share/applications";
        break;
      case ShellFolder::kAppData:
        path = xdg("XDG_CONFIG_HOME", "/.config");
        break;
      case ShellFolder::kCommonAppData:
        path = "/var/lib";
        break;
      case ShellFolder::kProgramFiles:
        path = "/opt";
        break;
    }
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return posix::from_native(path.c_str());
}

std::u16string login_name() {
  // The effective user's name from the password database, else $USER, which may be empty.
  if (const passwd* pw = getpwuid(geteuid())) return posix::from_native(pw->pw_name);
  return posix::from_native(env("USER").c_str());
}

}  // namespace qx::os
