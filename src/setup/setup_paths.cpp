// Path strings of the installation. The core's name parser finds the last separator, so that
// double-byte names whose trail byte is 0x5C stay whole.
#include "setup/setup_paths.h"

#include "core/path.h"
#include "core/wide.h"
#include "os/files.h"

namespace qx {
namespace {

size_t name_offset(const std::string& path) {
  return static_cast<size_t>(path_file_name(path.c_str()) - path.c_str());
}

// A file of that name is not a folder: files written below it would fail one by one.
bool folder_exists(const std::string& path) {
  os::FileInfo info;
  return !path.empty() && os::file_info(wide_path(path).c_str(), &info) && info.is_directory();
}

}  // namespace

std::string join_path(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  const bool has_separator =
      name_offset(folder) == folder.size() && (folder.back() == '\\' || folder.back() == '/');
  return folder + (has_separator ? "" : "\\") + std::string(name);
}

std::string parent_folder(const std::string& path) {
  size_t n = name_offset(path);
  if (n > 0 && (path[n - 1] == '\\' || path[n - 1] == '/')) --n;
  return path.substr(0, n);
}

std::string last_component(const std::string& path) {
  return path.substr(name_offset(path));
}

std::string strip_separators(std::string path) {
  while (path.size() > 1 && name_offset(path) == path.size() && (path.back() == '\\' || path.back() == '/') &&
         !(path.size() == 3 && path[1] == ':'))
    path.pop_back();
  return path;
}

std::u16string wide_path(const std::string& path) {
  return internal_to_utf16(path.c_str());
}

bool file_exists(const std::string& path) {
  return !path.empty() && os::path_exists(wide_path(path).c_str());
}

bool ensure_folder(const std::string& path) {
  if (path.empty()) return false;
  if (folder_exists(path)) return true;
  const std::string parent = parent_folder(path);
  if (!parent.empty() && parent != path) ensure_folder(parent);
  os::create_directory(wide_path(path).c_str());
  return folder_exists(path);
}

}  // namespace qx
