// Choosing the initial kind of installation.
#include "app/setup_kind.h"

#include <cstring>

#include "core/text.h"

namespace qx {

// Matches can begin only where text_char_len says a character starts. An empty needle gives true,
// even for an empty s. The comparison is case-sensitive, so "Setup" does not match "setup".
bool contains_text(const char* s, const char* needle) {
  const size_t n = std::strlen(needle);
  for (const char* p = s; *p; p += text_char_len(p)) {
    if (std::strncmp(p, needle, n) == 0) return true;
  }
  return n == 0;
}

Id initial_setup_kind(bool user_option, bool under_program_files, const char* program_path) {
  if (user_option) return QXID("USER");
  if (under_program_files || !program_path) return QXID("STD");
  // last moves past each '\\' or '/'. For example, "C:\\tools\\qxsetup.exe" leaves "qxsetup.exe",
  // which gives COMMON. A path that ends in a separator leaves an empty name, which gives STD.
  const char* last = program_path;
  for (const char* p = program_path; *p; p += text_char_len(p)) {
    if (*p == '\\' || *p == '/') last = p + 1;
  }
  return contains_text(last, "setup") ? QXID("COMMON") : QXID("STD");
}

}  // namespace qx
