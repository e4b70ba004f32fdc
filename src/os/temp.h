// Temporary files: the system's temporary folder and new, empty files with a unique name.
#pragma once

#include <string>

namespace qx::os {

// The temporary folder, with a trailing separator; empty when it cannot be found.
std::u16string temp_folder();

// Creates a new, empty file with a unique name beginning with prefix (up to 3 characters are
// used) and ending in ".tmp" in folder, and returns its path; empty on failure.
std::u16string create_temp_file(const std::u16string& folder, const char16_t* prefix);

}  // namespace qx::os
