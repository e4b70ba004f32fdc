// Splitting a command line into tokens: quoted strings, switches with a parenthesised value,
// and words that run to the next blank.
#pragma once

namespace qx {

struct CommandToken {
  const char* begin = nullptr;  // the raw token, quotes included
  const char* end = nullptr;
  const char* text = nullptr;  // the token without its enclosing quotes
  const char* text_end = nullptr;
  bool quoted = false;  // began with a double quote
};

// Finds the first token at or after p in a NUL-terminated line; false when only white space is
// left.
bool next_command_token(const char* p, CommandToken* token);

}  // namespace qx
