// The kind of installation the setup window starts with: user-only, shared (the program file's
// name says "setup") or standard.
#pragma once

#include "core/identifier.h"

namespace qx {

// USER with the " -user" option; else COMMON when the last component of the program's location
// holds "setup" (exact, double-byte aware), else STD. Under the program-files folder the
// location is the per-user configuration folder, whose last component is empty: STD.
Id initial_setup_kind(bool user_option, bool under_program_files, const char* program_path);

// Exact substring search that steps over double-byte characters whole, so that a trail byte
// never starts a match.
bool contains_text(const char* s, const char* needle);

}  // namespace qx
