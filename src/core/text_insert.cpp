// Inserting at a text's cursor: strings (turning lone LFs into CR LF), byte runs, whole texts,
// fields, line ends and records.
#include <cstdlib>
#include <cstring>

#include "core/text_internal.h"
#include "os/thread.h"

namespace qx {
using namespace text_impl;

namespace {

// LFs of p[0, n) that no CR precedes.
intptr_t lone_lfs(const char* p, intptr_t n) {
  const char* const begin = p;
  const char* const end = p + n;
  intptr_t count = 0;
  while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr) {
    if (p == begin || p[-1] != '\r') ++count;
    ++p;
  }
  return count;
}

// Copies p[0, n) to dst segment by segment, writing CR LF for each lone LF.
void copy_converted(char* dst, const char* p, intptr_t n) {
  const char* const begin = p;
  const char* const end = p + n;
  while (p < end) {
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* stop = lf ? lf : end;
    std::memcpy(dst, p, static_cast<size_t>(stop - p));
    dst += stop - p;
    if (!lf) break;
    if (lf == begin || lf[-1] != '\r') *dst++ = '\r';
    *dst++ = '\n';
    p = lf + 1;
  }
}

bool inside_buffer(const Text* t, const char* p, intptr_t n) {
  if (!t->buf) return false;
  const auto a = reinterpret_cast<uintptr_t>(p);
  const auto b = reinterpret_cast<uintptr_t>(t->buf);
  return a + static_cast<uintptr_t>(n) > b && a < b + static_cast<uintptr_t>(t->capacity) + 2;
}

// The n bytes at a text source's cursor, or the start of a plain string; null when a text
// source holds fewer than n bytes from its cursor.
const char* bytes_at(TextArg source, intptr_t n) {
  Text* s = as_text(source);
  if (!s) return static_cast<const char*>(source.p);
  const intptr_t at = cursor(s);
  return n > length(s) - at ? nullptr : span(s, at, at + n);
}

}  // namespace

namespace text_impl {

intptr_t insert_bytes(Text* t, const char* p, intptr_t n, bool convert, bool add_newline, bool move_past) {
  if (!t || !p || n < 0) return 0;
  os::Guard g(t->cs);
  if (inside_buffer(t, p, n)) {
    // The source is part of this very text and would move with the gap: insert a copy.
    auto* copy = static_cast<char*>(allocate(static_cast<size_t>(n) + 1));
    if (!copy) {
      t->flags |= kTextOutOfMemory;
      return 0;
    }
    std::memcpy(copy, p, static_cast<size_t>(n));
    const intptr_t done = insert_bytes(t, copy, n, convert, add_newline, move_past);
    std::free(copy);
    return done;
  }
  if (!may_change(t)) return 0;
  // Raw byte mode takes bytes exactly as a conversion hands them over.
  if (t->record_width == 1) convert = false;
  const intptr_t extra = convert ? lone_lfs(p, n) : 0;
  const intptr_t total = n + extra + (add_newline ? 2 : 0);
  if (total == 0) return 0;
  char* dst = insert_open(t, total);
  if (!dst) return 0;
  if (extra > 0) {
    copy_converted(dst, p, n);
  } else {
    std::memcpy(dst, p, static_cast<size_t>(n));
  }
  if (add_newline) std::memcpy(dst + n + extra, "\r\n", 2);
  return insert_close(t, total, move_past);
}

}  // namespace text_impl

intptr_t text_insert(Text* text, const void* source, uint32_t flags) {
  if (!text || !source) return 0;
  const bool add_newline = flags & kInsertAddNewline;
  if (flags & kInsertText) {
    if (!is_text(source)) return 0;
    auto* s = static_cast<Text*>(const_cast<void*>(source));
    return insert_bytes(text, text_contents(s), length(s), false, add_newline, false);
  }
  const bool convert = flags & kInsertNewlines;
  if (flags & kInsertLength) {
    return insert_bytes(text, static_cast<const char*>(source), flags & kInsertLengthMask, convert,
                        add_newline, false);
  }
  const TextArg arg = TextArg::from_pointer(source);
  intptr_t n = 0;
  const char* p = text_line(arg, &n);
  return insert_bytes(text, p, n, convert && !is_text(source), add_newline, false);
}

intptr_t text_append(Text* text, TextArg source) {
  if (!text || !source.p) return 0;
  if (is_record_mode(text)) {
    // One record: a plain source supplies a whole record; a text source its current line,
    // cut or padded with NULs to the record width.
    const intptr_t w = text->record_width;
    if (!is_text(source.p))
      return insert_bytes(text, static_cast<const char*>(source.p), w, false, false, true);
    auto* record = static_cast<char*>(allocate(static_cast<size_t>(w)));
    if (!record) {
      text->flags |= kTextOutOfMemory;
      return 0;
    }
    intptr_t n = 0;
    const char* line = text_line(source, &n);
    std::memset(record, 0, static_cast<size_t>(w));
    std::memcpy(record, line, static_cast<size_t>(n < w ? n : w));
    const intptr_t done = insert_bytes(text, record, w, false, false, true);
    std::free(record);
    return done;
  }
  if (is_text(source.p)) {
    intptr_t n = 0;
    const char* line = text_line(source, &n);
    return insert_bytes(text, line, n, false, false, true);
  }
  const auto* s = static_cast<const char*>(source.p);
  return insert_bytes(text, s, static_cast<intptr_t>(std::strlen(s)), true, false, true);
}

intptr_t text_append_bytes(Text* text, TextArg source, intptr_t n) {
  if (!text || n <= 0) return 0;
  return insert_bytes(text, bytes_at(source, n), n, false, false, true);
}

intptr_t text_insert_bytes(Text* text, TextArg source, intptr_t n) {
  if (!text || n <= 0) return 0;
  return insert_bytes(text, bytes_at(source, n), n, false, false, false);
}

intptr_t text_append_newline(Text* text) {
  return insert_bytes(text, "\r\n", 2, false, false, true);
}

intptr_t text_append_text(Text* text, const Text* source) {
  if (!text || !is_text(source)) return 0;
  Text* s = const_cast<Text*>(source);
  return insert_bytes(text, text_contents(s), length(s), false, false, true);
}

intptr_t text_append_field(Text* text, TextArg source) {
  if (!text) return 0;
  intptr_t n = 0;
  const char* p = text_field(source, &n);
  return insert_bytes(text, p, n, false, false, true);
}

}  // namespace qx
