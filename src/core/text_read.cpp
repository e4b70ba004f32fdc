// Reading a text: its length, cursor, current line and field, whole content, lines and records.
// A plain string argument is read as a one-line text.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/text_internal.h"
#include "os/thread.h"

namespace qx {
using namespace text_impl;

intptr_t text_length(const Text* text) {
  return text ? length(text) : 0;
}

// Unlike cursor(), which reads a missing cursor as 0, this gives -1 for it and for a null text.
intptr_t text_pos(const Text* text) {
  return !text || text->cursor < 0 ? -1 : cursor(text);
}

// A contiguous text is one line made of its whole content. Otherwise the cursor's line, without
// its line end, is made one run by span, which may move the gap. A plain string is returned whole,
// line breaks included; a null source gives null and 0.
const char* text_line(TextArg source, intptr_t* length_out) {
  intptr_t n = 0;
  const char* p = nullptr;
  if (Text* t = as_text(source)) {
    if (t->flags & kTextContiguous) {
      n = length(t);
      p = text_contents(t);
    } else {
      const LineSpan line = line_at(t, cursor(t));
      n = line.end - line.start;
      p = span(t, line.start, line.end);
    }
  } else if (source.p) {
    p = static_cast<const char*>(source.p);
    n = static_cast<intptr_t>(std::strlen(p));
  }
  if (length_out) *length_out = n;
  return p;
}

// The tab-delimited part of the cursor's line that holds the cursor: in "a\tbc\td" with the cursor
// at 3, the tabs at 1 and 4 give "bc". A plain string ends at its first tab, CR or LF.
const char* text_field(TextArg source, intptr_t* length_out) {
  intptr_t n = 0;
  const char* p = nullptr;
  if (Text* t = as_text(source)) {
    const LineSpan line = line_at(t, cursor(t));
    const intptr_t at = std::min(cursor(t), line.end);
    const intptr_t tab_before = rfind_byte(t, line.start, at, '\t');
    const intptr_t start = tab_before < 0 ? line.start : tab_before + 1;
    const intptr_t tab_after = find_byte(t, at, line.end, '\t');
    const intptr_t end = tab_after < 0 ? line.end : tab_after;
    n = end - start;
    p = span(t, start, end);
  } else if (source.p) {
    p = static_cast<const char*>(source.p);
    n = static_cast<intptr_t>(std::strcspn(p, "\t\r\n"));
  }
  if (length_out) *length_out = n;
  return p;
}

const char* text_current(Text* text) {
  if (!text) return nullptr;
  // The rest of the line from the cursor is made one run, so that callers can read on from it.
  const intptr_t at = cursor(text);
  return span(text, at, line_at(text, at).next);
}

// Moving the gap to the end makes the content one run from buf; two NULs then end it as a string.
const char* text_contents(Text* text) {
  if (!text || !text->buf) return "";
  const intptr_t len = length(text);
  move_gap(text, len);
  text->buf[len] = 0;
  text->buf[len + 1] = 0;
  return text->buf;
}

// In record mode a partial last record counts: width 10 and length 25 give 3. Otherwise it counts
// LFs plus an unterminated last line: "a\nb" gives 2, "a\n" 1, empty 0.
intptr_t text_line_count(Text* text) {
  if (!text) return 0;
  os::Guard g(text->cs);
  if (text->line_index) return text_line_count(text->line_index);
  const intptr_t len = length(text);
  if (is_record_mode(text)) return (len + text->record_width - 1) / text->record_width;
  intptr_t lines = 0;
  for (intptr_t lf = find_byte(text, 0, len, '\n'); lf >= 0; lf = find_byte(text, lf + 1, len, '\n')) ++lines;
  if (len > 0 && byte_at(text, len - 1) != '\n') ++lines;
  return lines;
}

// Records are numbered from 1 and only whole ones count: width 10 and length 25 give records 1 and
// 2, and 3 is null.
const char* text_record(Text* text, intptr_t n) {
  if (!text || n < 1) return nullptr;
  os::Guard g(text->cs);
  Text* records = text->line_index ? text->line_index : text;
  if (!is_record_mode(records)) return nullptr;
  const intptr_t w = records->record_width;
  if (n > length(records) / w) return nullptr;
  const intptr_t at = (n - 1) * w;
  return span(records, at, at + w);
}

// The copy holds the field, NUL-terminated; the caller frees it with text_free_string.
char* text_dup_string(TextArg source) {
  intptr_t n = 0;
  const char* p = text_field(source, &n);
  if (!p) return nullptr;
  auto* copy = static_cast<char*>(allocate(static_cast<size_t>(n) + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, p, static_cast<size_t>(n));
  copy[n] = 0;
  return copy;
}

void text_free_string(char* s) {
  std::free(s);
}

}  // namespace qx
