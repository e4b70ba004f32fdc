// The gap buffer of a text: reading across the gap, moving it, growing the buffer by the growth
// rules, and the insertion protocol that every inserting function goes through.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/debug.h"
#include "core/text_hooks.h"
#include "core/text_internal.h"

namespace qx {

// One hooks object for the whole process, made on first call; allocate, reallocate, debug_line and
// changed read its members and fall back to plain behaviour for any that are null.
TextHooks& text_hooks() {
  static TextHooks hooks;
  return hooks;
}

namespace text_impl {
namespace {

// Used both as the first allocation's spare room and as the growth step whenever initial_size or
// growth_step is 0.
constexpr intptr_t kDefaultStep = 8192;
constexpr intptr_t kGeometricFrom = 500000;  // beyond this capacity steps are a tenth of it
constexpr intptr_t kMinLargeStep = 250000;
// Far below the address space, so that no size computation below can overflow.
constexpr int64_t kMaxCapacity = INTPTR_MAX / 4;

// The capacity after an insertion of n bytes that does not fit the gap, or -1 when too large.
intptr_t grown_capacity(const Text* t, intptr_t n) {
  // Example: a lines text of length 100, growth_step 0, inserting 300 gives need 400 and cap 400 +
  // 8192 = 8592; at capacity 3,000,000 the step is max(growth_step, 300,000, 250,000) = 300,000.
  const int64_t need = static_cast<int64_t>(length(t)) + n;
  const int64_t w = t->record_width;
  int64_t cap;
  if (length(t) == 0) {
    if (is_record_mode(t) && t->initial_size == 0) {
      // An empty record-mode text reserves 8192/w + 1 whole records beyond need; for w = 80 that
      // is 80 × 103 = 8240 bytes.
      cap = need + w * (kDefaultStep / w + 1);
    } else {
      cap = need + (t->initial_size ? t->initial_size : kDefaultStep);
    }
  } else if (is_record_mode(t)) {
    // Rounds up to a whole number of records: w = 80, need 1000 gives 80 × (9192/80 + 1) = 80 ×
    // 115 = 9200.
    cap = w * ((need + (t->growth_step ? t->growth_step : kDefaultStep)) / w + 1);
  } else if (t->capacity <= kGeometricFrom) {
    cap = need + (t->growth_step ? t->growth_step : kDefaultStep);
  } else {
    cap = need + std::max<int64_t>({t->growth_step, t->capacity / 10, kMinLargeStep});
  }
  // A negative n or a size past kMaxCapacity yields -1, which insert_open reports as out of
  // memory.
  return n < 0 || need > kMaxCapacity || cap > kMaxCapacity ? -1 : static_cast<intptr_t>(cap);
}

// Replaces the buffer by one of capacity cap with the gap at pos. When the gap already ends the
// buffer at pos (appending), the block is resized in place where the allocator can.
bool regrow(Text* t, intptr_t pos, intptr_t cap) {
  const intptr_t len = length(t);
  // Only an append (the gap already runs to the buffer's end and pos is its start) can reuse the
  // block: the bytes before the gap stay put and the new room all joins the gap.
  if (t->buf && t->gap_end == t->capacity && pos == t->gap_start) {
    auto* nb = static_cast<char*>(reallocate(t->buf, static_cast<size_t>(cap) + 2));
    if (!nb) return false;
    t->buf = nb;
  } else {
    auto* nb = static_cast<char*>(allocate(static_cast<size_t>(cap) + 2));
    if (!nb) return false;
    // Otherwise the content is laid out afresh, the part before pos at the start and the rest
    // flush against the new end, so the gap sits at pos.
    copy_out(t, 0, pos, nb);
    copy_out(t, pos, len - pos, nb + cap - (len - pos));
    std::free(t->buf);
    t->buf = nb;
    t->gap_start = pos;
  }
  t->gap_end = cap - (len - pos);
  t->capacity = cap;
  // Restores the terminators of the invariant: the part before the gap and the tail each end in a
  // NUL, in the two extra allocated bytes.
  t->buf[t->gap_start] = 0;
  t->buf[cap] = 0;
  t->buf[cap + 1] = 0;
  return true;
}

}  // namespace

void* allocate(size_t bytes) {
  const TextHooks& h = text_hooks();
  // A refusal by the may_allocate hook looks to callers exactly like a failed malloc.
  if (h.may_allocate && !h.may_allocate(bytes)) return nullptr;
  return std::malloc(bytes);
}

void* reallocate(void* old, size_t bytes) {
  const TextHooks& h = text_hooks();
  if (h.may_allocate && !h.may_allocate(bytes)) return nullptr;
  return std::realloc(old, bytes);
}

void debug_line(const char* line) {
  if (auto hook = text_hooks().debug_line) {
    hook(line);
  } else {
    debug_print("%s", line);
  }
}

unsigned char byte_at(const Text* t, intptr_t pos) {
  // Positions outside the content read as 0 rather than failing.
  if (pos < 0 || pos >= length(t)) return 0;
  return static_cast<unsigned char>(t->buf[to_offset(t, pos)]);
}

intptr_t find_byte(const Text* t, intptr_t from, intptr_t to, char c) {
  if (!t->buf) return -1;
  const intptr_t split = std::min(to, t->gap_start);
  if (from < split) {
    if (auto* p = static_cast<const char*>(std::memchr(t->buf + from, c, split - from))) return p - t->buf;
  }
  const intptr_t start = std::max(from, t->gap_start);
  if (start < to) {
    // base is shifted by the gap's size, so base[p] is the byte at logical position p for any p
    // past the gap; the result is always a logical position.
    const char* base = t->buf + gap_size(t);  // logical position 0 of the part after the gap
    if (auto* p = static_cast<const char*>(std::memchr(base + start, c, to - start))) return p - base;
  }
  return -1;
}

intptr_t rfind_byte(const Text* t, intptr_t from, intptr_t to, char c) {
  if (!t->buf) return -1;
  const char* base = t->buf + gap_size(t);
  // Scans the part after the gap first, so the hit nearest to to is found first.
  for (intptr_t i = to - 1; i >= std::max(from, t->gap_start); --i) {
    if (base[i] == c) return i;
  }
  for (intptr_t i = std::min(to, t->gap_start) - 1; i >= from; --i) {
    if (t->buf[i] == c) return i;
  }
  return -1;
}

void copy_out(const Text* t, intptr_t pos, intptr_t n, char* out) {
  const intptr_t len = length(t);
  // first counts bytes before the gap, avail those that exist. Example: gap_start 5, length 9, pos
  // 3, n 10 gives first 2 and avail 6: 2 bytes come from before the gap, 4 from after it, and 4
  // NULs are padded.
  const intptr_t first = std::clamp<intptr_t>(t->gap_start - pos, 0, n);
  const intptr_t avail = std::clamp<intptr_t>(len - pos, 0, n);
  if (first > 0) std::memcpy(out, t->buf + pos, static_cast<size_t>(std::min(first, avail)));
  if (avail > first)
    std::memcpy(out + first, t->buf + to_offset(t, pos + first), static_cast<size_t>(avail - first));
  if (n > avail) std::memset(out + avail, 0, static_cast<size_t>(n - avail));
}

void move_gap(Text* t, intptr_t pos) {
  if (!t->buf || pos == t->gap_start) return;
  // The cursor is read as a logical position before the bytes move and set again afterwards, so it
  // keeps pointing at the same byte.
  const intptr_t cur = t->cursor < 0 ? -1 : cursor(t);
  const intptr_t gap = gap_size(t);
  if (gap > 0) {
    if (pos < t->gap_start) {
      std::memmove(t->buf + pos + gap, t->buf + pos, static_cast<size_t>(t->gap_start - pos));
    } else {
      std::memmove(t->buf + t->gap_start, t->buf + t->gap_end, static_cast<size_t>(pos - t->gap_start));
    }
  }
  t->gap_start = pos;
  t->gap_end = pos + gap;
  if (gap > 0) t->buf[pos] = 0;
  if (cur >= 0) set_cursor(t, cur);
}

const char* span(Text* t, intptr_t from, intptr_t to) {
  if (!t->buf) return "";
  // The gap is moved only when it splits [from, to); the pointer stays valid until the next move
  // of the gap or the next regrow.
  if (gap_size(t) > 0 && from < t->gap_start && t->gap_start < to) move_gap(t, to);
  return t->buf + to_offset(t, from);
}

LineSpan line_at(const Text* t, intptr_t pos) {
  const intptr_t len = length(t);
  pos = std::clamp<intptr_t>(pos, 0, len);
  if (is_record_mode(t)) {
    const intptr_t start = pos / t->record_width * t->record_width;
    const intptr_t next = std::min(start + t->record_width, len);
    return {start, next, next};
  }
  const intptr_t start = rfind_byte(t, 0, pos, '\n') + 1;
  const intptr_t lf = find_byte(t, pos, len, '\n');
  if (lf < 0) return {start, len, len};
  // For "ab\r\ncd" at pos 1 the LF is at 3 and byte 2 is CR, giving start 0, end 2, next 4; a last
  // line without LF has end and next both at the length.
  const intptr_t end = lf > start && byte_at(t, lf - 1) == '\r' ? lf - 1 : lf;
  return {start, end, lf + 1};
}

bool new_buffer(Text* t, intptr_t capacity) {
  // The old buffer goes first, so on failure the text is left empty with no buffer.
  drop_buffer(t);
  auto* nb = static_cast<char*>(allocate(static_cast<size_t>(capacity) + 2));
  if (!nb) return false;
  nb[0] = nb[capacity] = nb[capacity + 1] = 0;
  t->buf = nb;
  t->capacity = t->gap_end = capacity;
  return true;
}

void drop_buffer(Text* t) {
  std::free(t->buf);
  t->buf = nullptr;
  t->capacity = t->gap_start = t->gap_end = 0;
  t->cursor = 0;
}

bool may_change(Text* t) {
  return !is_locked(t) && (!t->view || t->view->text_may_change(t));
}

// The first half of the insertion protocol: the caller writes at most n bytes at the returned
// pointer and then calls insert_close; null means kTextOutOfMemory is set and nothing changed.
char* insert_open(Text* t, intptr_t n) {
  const intptr_t pos = cursor(t);
  if (t->buf && gap_size(t) >= n) {
    move_gap(t, pos);
  } else {
    const intptr_t cap = grown_capacity(t, n);
    if (cap < 0 || !regrow(t, pos, cap)) {
      t->flags |= kTextOutOfMemory;
      return nullptr;
    }
    // regrow placed the gap at pos but left the old cursor value, which may no longer match the
    // new buffer.
    set_cursor(t, pos);
  }
  return t->buf + t->gap_start;
}

intptr_t insert_close(Text* t, intptr_t n, bool move_past) {
  const intptr_t pos = t->gap_start;
  t->gap_start += n;
  // The bytes just written join the part before the gap, which must stay NUL-terminated while a
  // gap remains.
  if (gap_size(t) > 0) t->buf[t->gap_start] = 0;
  set_cursor(t, move_past ? pos + n : pos);
  changed(t, pos, n, 0);
  return n;
}

void changed(Text* t, intptr_t pos, intptr_t inserted, intptr_t deleted) {
  // The suppress bits hold back only the modified flag and change count; the observers are still
  // told.
  if (!(t->flags & kTextSuppressChange)) {
    t->flags |= kTextModified;
    ++t->change_count;
  }
  if (t->undo) t->undo->text_changed(t, pos, inserted, deleted);
  if (t->line_index) {
    if (auto hook = text_hooks().line_index_changed) {
      hook(t, pos, inserted, deleted);
    } else {
      // With no hook to update it, the line index is dropped; it is unlinked before release so
      // nothing reaches a freed index.
      Text* stale = t->line_index;
      t->line_index = nullptr;
      text_release(stale);
    }
  }
  if (t->view) t->view->text_changed(t, pos, inserted, deleted);
}

}  // namespace text_impl
}  // namespace qx
