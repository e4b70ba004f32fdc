// Descriptions for the toolkit's tests, built the way callers build them: appended to a text,
// so that each LF becomes CR LF.
#pragma once

#include <string>

#include "core/text.h"

namespace qx::testing {

// A text holding s, its line ends made CR LF; the caller releases it.
inline Text* make_desc(const char* s) {
  Text* t = text_new();
  text_append(t, s);
  text_rewind(t);
  return t;
}

// s with every LF made CR LF, for comparing with a description's contents.
inline std::string crlf(const char* s) {
  std::string out;
  for (; *s; ++s) {
    if (*s == '\n') out += '\r';
    out += *s;
  }
  return out;
}

// The first byte position of the line that begins with prefix, or -1.
inline intptr_t line_of(Text* t, const char* prefix) {
  const std::string s = text_contents(t);
  const std::string p = prefix;
  if (s.compare(0, p.size(), p) == 0) return 0;
  const size_t at = s.find("\n" + p);
  return at == std::string::npos ? -1 : static_cast<intptr_t>(at + 1);
}

}  // namespace qx::testing
