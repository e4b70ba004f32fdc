// File names on POSIX: UTF-16 paths of the core to UTF-8 for the system and back. A backslash
// becomes a slash, so that paths joined with either separator name the same file.
#pragma once

#include <string>

namespace qx::os::posix {

std::string to_native(const char16_t* path);
std::u16string from_native(const char* name);

}  // namespace qx::os::posix
