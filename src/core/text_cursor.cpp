// Moving a text's cursor by bytes, characters, lines (records in record mode) and to either end.
// A move whose target lies beyond the content fails and leaves the cursor where it was.
#include <algorithm>

#include "core/text_internal.h"

namespace qx {
using namespace text_impl;

bool text_set_pos(Text* text, intptr_t pos) {
  if (!text || pos < 0 || pos > length(text)) return false;
  set_cursor(text, pos);
  return true;
}

bool text_seek(Text* text, intptr_t n) {
  if (!text) return false;
  const intptr_t at = cursor(text);
  if (n > length(text) - at || n < -at) return false;
  set_cursor(text, at + n);
  return true;
}

bool text_rewind(Text* text) {
  return text_set_pos(text, 0);
}

bool text_to_end(Text* text) {
  return text_set_pos(text, text_length(text));
}

bool text_next_line(Text* text) {
  if (!text) return false;
  const intptr_t next = line_at(text, cursor(text)).next;
  const bool found = next < length(text);
  set_cursor(text, found ? next : length(text));
  return found;
}

bool text_prev_line(Text* text) {
  if (!text) return false;
  const intptr_t start = line_at(text, cursor(text)).start;
  if (start == 0) return false;
  set_cursor(text, line_at(text, start - 1).start);
  return true;
}

bool text_line_start(Text* text) {
  if (!text) return false;
  set_cursor(text, line_at(text, cursor(text)).start);
  return true;
}

bool text_next_char(Text* text) {
  if (!text) return false;
  const intptr_t at = cursor(text);
  const intptr_t len = length(text);
  if (at >= len) return false;
  // The longest character has 9 bytes; a NUL after them (or after the content) ends the scan.
  char bytes[10] = {};
  copy_out(text, at, 9, bytes);
  set_cursor(text, std::min<intptr_t>(at + text_char_len(bytes), len));
  return true;
}

bool text_at_end(const Text* text) {
  return !text || cursor(text) >= length(text);
}

}  // namespace qx
