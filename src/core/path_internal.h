// Helpers shared by the path functions: paths as std::string in the internal encoding, scanned
// character by character (a double-byte character's trail byte may be 0x5C, the backslash).
#pragma once

#include <cstddef>
#include <string>

#include "core/text.h"

namespace qx::path_impl {

inline bool is_sep(char c) {
  return c == '\\' || c == '/';
}
inline bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Start offsets of the characters of s, and s.size() at the end.
template <class F>
void each_char(const std::string& s, F f) {
  for (size_t i = 0; i < s.size();) {
    f(i);
    const int n = text_char_len(s.c_str() + i);
    i += n > 0 ? static_cast<size_t>(n) : 1;
  }
}

// The separator to write into s: the first one it holds, else '\'.
char separator_for(const std::string& s);
// Offset of the first character after the last separator (after a leading "X:" at least).
size_t file_name_offset(const std::string& s);
// True when the last character of s is a separator.
bool ends_with_sep(const std::string& s);

// The joining rules of path_join on strings, normalised.
std::string join_paths(const std::string& base, const std::string& name);

// The whole content of a text, or a plain string.
std::string whole(TextArg a);
// The current field of a text, or a plain string up to its first TAB, CR or LF.
std::string field(TextArg a);
// Replaces a text's content.
void assign(Text* t, const std::string& s);

}  // namespace qx::path_impl
