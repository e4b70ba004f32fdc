// The file's bytes go straight into the gap buffer: no intermediate copy, so that a file of any
// size costs its own size plus the slack.
#include "textio/file_read.h"

#include "os/thread.h"

namespace qx {
namespace {

constexpr intptr_t kDefaultSlack = 8192;

}  // namespace

bool read_file_into_text(Text* text, os::FileHandle file, int64_t offset, int64_t length, bool gap_after) {
  if (!text || offset < 0 || length < 0) return false;
  const intptr_t slack = text->initial_size > 0 ? text->initial_size : kDefaultSlack;
  if (length > INTPTR_MAX / 4 - slack) return false;
  const auto n = static_cast<intptr_t>(length);
  // The loaded content is lines; the buffer's sizes must not be taken as records.
  text_set_record_width(text, 0);
  const intptr_t initial = text->initial_size, step = text->growth_step;
  const bool ok = text_reset_buffer(text, n + slack, step);
  text->initial_size = initial;
  if (!ok || !text->buf || !os::seek_file(file, offset)) {
    text_clear(text);
    return false;
  }
  os::Guard g(text->cs);
  char* at = text->buf + (gap_after ? 0 : slack);
  // One read normally does it; a system that hands out less at a time is asked again.
  intptr_t done = 0;
  while (done < n) {
    const intptr_t r = os::read_file(file, at + done, n - done);
    if (r <= 0) break;
    done += r;
  }
  if (done != n) {
    text->gap_start = 0;
    text->gap_end = text->capacity;
    text->buf[0] = 0;
    return false;
  }
  // Invariants: content = buf[0, gap_start) + buf[gap_end, capacity); buf[gap_start] is NUL while
  // the gap is not empty; buf[capacity] stays NUL from the allocation.
  if (gap_after) {
    text->gap_start = n;
    text->gap_end = text->capacity;
    text->buf[n] = 0;
    text->cursor = 0;
  } else {
    text->gap_start = 0;
    text->gap_end = slack;
    text->buf[0] = 0;
    text->cursor = slack;
  }
  return true;
}

}  // namespace qx
