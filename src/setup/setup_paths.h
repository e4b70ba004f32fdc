// Paths of the installation in the internal encoding: joined with '\', split at the last
// separator (a double-byte character's trail byte is never one), handed to the system as UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// folder, a separator unless it ends in one, and name.
std::string join_path(const std::string& folder, std::string_view name);
// The path without its last component and the separator before it.
std::string parent_folder(const std::string& path);
// The last component.
std::string last_component(const std::string& path);
// The path without trailing separators, except for the one of a root ("C:\\", "/").
std::string strip_separators(std::string path);

std::u16string wide_path(const std::string& path);
bool file_exists(const std::string& path);
// Creates the folder and every missing level above it; true when it exists afterwards as a
// folder.
bool ensure_folder(const std::string& path);

}  // namespace qx
