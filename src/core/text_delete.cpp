// Removing bytes, lines (records in record mode) and the whole content of a text.
#include <cstdlib>

#include "core/text_internal.h"
#include "os/thread.h"

namespace qx {
using namespace text_impl;

namespace {

// Removes [pos, pos + n), widening the gap from whichever of its ends is nearer the gap.
intptr_t remove(Text* t, intptr_t pos, intptr_t n) {
  if (t->undo) t->undo->text_deleting(t, pos, n);
  const intptr_t end = pos + n;
  if (std::llabs(t->gap_start - end) < std::llabs(t->gap_start - pos)) {
    move_gap(t, end);
    t->gap_start = pos;
  } else {
    move_gap(t, pos);
    t->gap_end += n;
  }
  t->buf[t->gap_start] = 0;
  set_cursor(t, pos);
  changed(t, pos, 0, n);
  return n;
}

}  // namespace

intptr_t text_delete(Text* text, intptr_t n) {
  if (!text || n <= 0) return 0;
  os::Guard g(text->cs);
  const intptr_t at = cursor(text);
  if (n > length(text) - at || !may_change(text)) return 0;
  return remove(text, at, n);
}

intptr_t text_delete_line(Text* text) {
  if (!text) return 0;
  os::Guard g(text->cs);
  const LineSpan line = line_at(text, cursor(text));
  if (line.next == line.start || !may_change(text)) return 0;
  return remove(text, line.start, line.next - line.start);
}

void text_clear(Text* text) {
  if (!text) return;
  os::Guard g(text->cs);
  const intptr_t len = length(text);
  if (len > 0 && !may_change(text)) return;
  if (len > 0 && text->undo) text->undo->text_deleting(text, 0, len);
  release_content(text);
  if (len > 0) changed(text, 0, 0, len);
}

}  // namespace qx
