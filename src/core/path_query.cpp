// Questions about a path on disk: existence, classification, making a folder.
#include "core/path.h"
#include "core/path_internal.h"
#include "os/files.h"

namespace qx {
using namespace path_impl;

namespace {

// A drive name is exactly two bytes, a letter and a colon, as in "C:"; "C:\" has three bytes and
// is not one.
bool is_drive_name(const std::string& s) {
  return s.size() == 2 && is_letter(s[0]) && s[1] == ':';
}

// Takes a copy so trailing separators can be popped, and lowercases only A to Z, so "Inbox.MBX\"
// matches.
bool ends_with_mbx(std::string s) {
  while (ends_with_sep(s)) s.pop_back();
  if (s.size() < 4) return false;
  std::string tail = s.substr(s.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return tail == ".mbx";
}

// "\\server" or "\\server\": a network server's name, with no share after it.
bool is_server_name(const std::string& s) {
  // Needs two backslashes and a third byte that is not a separator, so "\\\" and "\\" alone are
  // rejected.
  if (s.size() < 3 || s[0] != '\\' || s[1] != '\\' || is_sep(s[2])) return false;
  std::string name = s.substr(2);
  if (ends_with_sep(name)) name.pop_back();
  return file_name_offset(name) == 0;
}

}  // namespace

bool path_exists(TextArg path, os::FileInfo* info) {
  const std::string s = field(path);
  // A bare drive name counts as an existing folder without asking the file system; info gets only
  // the directory attribute and zeros.
  if (is_drive_name(s)) {
    if (info) *info = os::FileInfo{{}, os::kAttrDirectory, 0, 0};
    return true;
  }
  // An empty resolved path, from an empty field or an unavailable scheme folder, counts as
  // missing.
  const std::u16string p = resolve_path(path);
  return !p.empty() && os::file_info(p.c_str(), info);
}

Id classify_path(TextArg path) {
  const std::string s = field(path);
  if (s.empty()) return QXID("FILEN");
  // Wildcards are checked before any disk access, so "*.txt" is a MASK even if such a file exists.
  if (s.find_first_of("*?") != std::string::npos) return QXID("MASK");
  if (s.size() == 3 && is_letter(s[0]) && s[1] == ':' && is_sep(s[2])) return QXID("FOLDER");
  os::FileInfo info;
  if (!path_exists(path, &info)) return is_server_name(s) ? QXID("FOLDER") : QXID("FILEN");
  if (!info.is_directory()) return QXID("FILE");
  // An existing folder whose name ends ".mbx" is a mailbox, so "D:\mail\in.mbx\" gives MBX and
  // "D:\mail\" gives FOLDER.
  return ends_with_mbx(s) ? QXID("MBX") : QXID("FOLDER");
}

bool create_folder(TextArg path) {
  const std::u16string p = resolve_path(path);
  return !p.empty() && os::create_directory(p.c_str());
}

}  // namespace qx
