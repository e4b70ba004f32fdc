// The gap-buffer machinery shared by the text functions: positions, gap moves, growth, the
// insertion protocol and change marking. Not for use outside the text implementation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/text.h"

namespace qx::text_impl {

inline constexpr intptr_t kSmallCapacity = 250;
inline constexpr intptr_t kLargeCapacity = 65536;
inline constexpr int kMaxRefs = 255;  // the count is a byte wide

// Allocation through the test hook; null on failure. Freed with std::free.
void* allocate(size_t bytes);
void* reallocate(void* old, size_t bytes);

// The argument as a text handle, or null when it is a plain string (or null).
inline Text* as_text(TextArg a) {
  return is_text(a.p) ? static_cast<Text*>(const_cast<void*>(a.p)) : nullptr;
}

inline intptr_t gap_size(const Text* t) {
  return t->gap_end - t->gap_start;
}
inline intptr_t length(const Text* t) {
  return t->buf ? t->capacity - gap_size(t) : 0;
}
inline bool is_record_mode(const Text* t) {
  return t->record_width >= 2;
}
inline bool is_locked(const Text* t) {
  return (t->lock_bits & 0x0F) != 0;
}

// Logical position → buffer offset: positions at or after the gap skip it, unless the gap
// reaches the end of the buffer (then the only such position is the end, at the gap start).
inline intptr_t to_offset(const Text* t, intptr_t pos) {
  return pos < t->gap_start || t->gap_end == t->capacity ? pos : pos + gap_size(t);
}
inline intptr_t to_pos(const Text* t, intptr_t offset) {
  if (offset <= t->gap_start) return offset;
  return offset >= t->gap_end ? offset - gap_size(t) : t->gap_start;
}
// The logical cursor; a missing cursor (-1) reads as the start.
inline intptr_t cursor(const Text* t) {
  return t->cursor < 0 || !t->buf ? 0 : to_pos(t, t->cursor);
}
inline void set_cursor(Text* t, intptr_t pos) {
  t->cursor = t->buf ? to_offset(t, pos) : 0;
}

unsigned char byte_at(const Text* t, intptr_t pos);
// First / last position of byte c in [from, to), or -1.
intptr_t find_byte(const Text* t, intptr_t from, intptr_t to, char c);
intptr_t rfind_byte(const Text* t, intptr_t from, intptr_t to, char c);
// Copies [pos, pos + n) of the content to out; bytes past the end read as NUL.
void copy_out(const Text* t, intptr_t pos, intptr_t n, char* out);

// Moves the gap to a logical position; the cursor keeps its logical position.
void move_gap(Text* t, intptr_t pos);
// Pointer to [from, to) as one run of bytes, moving the gap out of the range when it splits it.
const char* span(Text* t, intptr_t from, intptr_t to);

// The line (or record) around pos: content [start, end), the next line begins at next.
struct LineSpan {
  intptr_t start, end, next;
};
LineSpan line_at(const Text* t, intptr_t pos);

// Sets up a fresh empty buffer of the given capacity; false (out of memory, no buffer) on failure.
bool new_buffer(Text* t, intptr_t capacity);
// Frees the buffer: the text is empty and has no buffer.
void drop_buffer(Text* t);
// Frees the buffer and the key scratch area and closes a file handle the text owns.
void release_content(Text* t);

// True when an insertion or deletion may happen: not locked, and the view consents.
bool may_change(Text* t);
// Makes room for n bytes at the cursor (moving or growing the gap) and returns where to write
// them, or null (out-of-memory flag set, content unchanged). The caller has checked may_change
// and holds the text's lock until insert_close.
char* insert_open(Text* t, intptr_t n);
// Completes an insertion of n bytes: the cursor stands at their start, or past them when
// move_past; the change is marked and announced. Returns n.
intptr_t insert_close(Text* t, intptr_t n, bool move_past);
// Inserts p[0, n) at the cursor (lone LFs becoming CR LF when convert, CR LF added after when
// add_newline), under the text's lock; a source inside the text itself is copied first.
intptr_t insert_bytes(Text* t, const char* p, intptr_t n, bool convert, bool add_newline, bool move_past);
// Marks a change (unless suppressed) and notifies the undo log, the line index and the view.
void changed(Text* t, intptr_t pos, intptr_t inserted, intptr_t deleted);

// Writes one of the core's own debug lines.
void debug_line(const char* line);

// Slots of the pool (under the pool lock).
Text* slot_take();
void slot_free(Text* t);
// Writes the invalid-handle line for a pointer that is not a text handle.
void report_invalid_handle(const void* p);

}  // namespace qx::text_impl
