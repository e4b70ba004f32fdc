// Scheme paths to file-system paths. The first use of a per-user settings file copies the
// program folder's default into the user configuration folder.
#include "core/folders.h"
#include "core/path.h"
#include "core/path_internal.h"
#include "core/wide.h"
#include "os/files.h"

namespace qx {
using namespace path_impl;

namespace {

bool starts_with(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The folder of a special folder's text with a trailing separator; empty when unavailable.
std::string folder_of(Id id) {
  Text* t = special_folder(id);
  std::string s = whole(t);
  text_release(t);
  if (!s.empty() && !ends_with_sep(s)) s += separator_for(s);
  return s;
}

std::string program_dir() {
  return folder_of(QXID("QX"));
}

std::string strip_separator(std::string s) {
  Text* t = text_new();
  assign(t, s);
  path_strip_separator(t);
  s = whole(t);
  text_release(t);
  return s;
}

// A settings file missing from the per-user folder starts as a copy of the program folder's
// default. Only names that stay inside the configuration folder are copied.
void copy_default(const std::string& target, const std::string& rest, const std::string& folder) {
  const std::u16string to = internal_to_utf16(target.c_str());
  if (!user_config_is_per_user() || os::path_exists(to.c_str())) return;
  if (!path_is_inside(to, internal_to_utf16(folder.c_str()))) return;
  const std::u16string from = internal_to_utf16(join_paths(program_dir(), rest).c_str());
  os::FileInfo info;
  if (os::file_info(from.c_str(), &info) && !info.is_directory())
    os::copy_file(from.c_str(), to.c_str(), false);
}

std::string resolve(const std::string& p) {
  // The rest after a scheme of n bytes, one separator skipped.
  auto rest_after = [&p](size_t n) { return p.substr(n < p.size() && is_sep(p[n]) ? n + 1 : n); };
  if (starts_with(p, "qx://")) {
    const std::string rest = rest_after(5);
    const std::string dir = program_dir();
    return rest.empty() ? strip_separator(dir) : join_paths(dir, rest);
  }
  if (starts_with(p, "qxcfg://")) {
    const std::string rest = rest_after(8);
    const std::string folder = user_config_folder();
    if (rest.empty()) return strip_separator(folder);
    const std::string target = join_paths(folder, rest);
    copy_default(target, rest, folder);
    return target;
  }
  if (starts_with(p, "file://")) {
    const std::string rest = rest_after(7);
    if (path_is_absolute(rest.c_str())) return rest;
    const std::string folder = folder_of(QXID("TEXT"));
    return folder.empty() ? std::string() : join_paths(folder, rest);
  }
  if (starts_with(p, "mydoc://") || starts_with(p, "home://")) {
    const bool documents = p[0] == 'm';
    const std::string folder = documents ? folder_of(QXID("MYDOC")) : program_dir();
    return folder.empty() ? std::string() : folder + rest_after(documents ? 8 : 7);
  }
  return p;
}

}  // namespace

std::u16string resolve_path(TextArg path) {
  const std::string p = field(path);
  return p.empty() ? std::u16string() : internal_to_utf16(resolve(p).c_str());
}

bool is_scheme_path(TextArg path) {
  const std::string p = field(path);
  for (const char* scheme : {"file://", "qx://", "qxcfg://", "mydoc://"}) {
    if (starts_with(p, scheme)) return true;
  }
  return false;
}

}  // namespace qx
