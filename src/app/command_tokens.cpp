// The command-line tokenizer.
#include "app/command_tokens.h"

#include "core/text.h"

namespace qx {

namespace {

bool is_space(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassSpace) != 0;
}
bool is_alnum(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassAlnum) != 0;
}

const char* skip_word(const char* p) {
  while (*p && !is_space(*p)) ++p;
  return p;
}

}  // namespace

bool next_command_token(const char* p, CommandToken* token) {
  if (!p || !token) return false;
  while (is_space(*p)) ++p;
  if (!*p) return false;
  CommandToken t;
  t.begin = p;
  if (*p == '"') {
    // A quoted token keeps both quotes; an unclosed one is the rest of the line.
    t.quoted = true;
    t.text = p + 1;
    const char* q = t.text;
    while (*q && *q != '"') ++q;
    t.text_end = q;
    t.end = *q ? q + 1 : q;
  } else {
    const char* q = p;
    if (*q == '-' || *q == '/') {
      ++q;
      while (is_alnum(*q)) ++q;
      if (q[0] == '(' && q[1] == '"') {
        // -name("string with blanks"): up to the closing quote when a ")" follows it.
        const char* close = q + 2;
        while (*close && *close != '"') ++close;
        q = close[0] == '"' && close[1] == ')' ? close + 2 : skip_word(q);
      } else {
        q = skip_word(q);
      }
    } else {
      q = skip_word(q);
    }
    t.end = q;
    t.text = p;
    t.text_end = q;
  }
  *token = t;
  return true;
}

}  // namespace qx
