// The formatter's output: stack buffer first, a text once the output needs one.
#include "core/format_output.h"

#include <algorithm>

namespace qx {

bool append_bytes(Text* text, const char* p, size_t n) {
  while (n > 0) {
    const size_t piece = std::min<size_t>(n, kInsertLengthMask);
    const intptr_t done = text_insert(text, p, kInsertLength | static_cast<uint32_t>(piece));
    if (done != static_cast<intptr_t>(piece)) return false;
    text_seek(text, done);
    p += piece;
    n -= piece;
  }
  return true;
}

FormatOutput::~FormatOutput() {
  text_release(spill_);
}

bool FormatOutput::flush() {
  if (failed_) return false;
  if (!spill_) spill_ = text_new();
  if (!spill_ || (spill_->flags & kTextOutOfMemory) || !append_bytes(spill_, buf_, used_)) {
    failed_ = true;
    return false;
  }
  used_ = 0;
  return true;
}

void FormatOutput::put_long(const char* p, size_t n) {
  if (!flush()) return;
  if (n <= kCapacity) {
    std::memcpy(buf_, p, n);
    used_ = n;
  } else if (!append_bytes(spill_, p, n)) {
    failed_ = true;
  }
}

void FormatOutput::fill(char c, size_t n) {
  while (n > 0) {
    if (used_ == kCapacity && !flush()) return;
    const size_t piece = std::min(n, kCapacity - used_);
    std::memset(buf_ + used_, c, piece);
    used_ += piece;
    n -= piece;
  }
}

Text* FormatOutput::text() {
  return flush() ? spill_ : nullptr;
}

Text* FormatOutput::take_text() {
  if (!flush()) return nullptr;
  Text* result = spill_;
  spill_ = nullptr;
  text_set_pos(result, 0);
  return result;
}

intptr_t FormatOutput::insert_into(Text* dest, bool move_past) {
  if (failed_ || !dest) return 0;
  intptr_t inserted = 0;
  if (!spill_) {
    // The common case: the whole output is in the buffer and goes in without a text of its own.
    if (used_ == 0) return 0;
    inserted = text_insert(dest, buf_, kInsertLength | static_cast<uint32_t>(used_));
  } else if (flush()) {
    inserted = text_insert(dest, spill_, kInsertText);
  }
  if (inserted > 0 && move_past) text_seek(dest, inserted);
  return inserted;
}

void FormatOutput::copy_to(char* buf, size_t size) {
  if (!buf || size == 0) return;
  const char* src = buf_;
  size_t len = used_;
  if (failed_) {
    len = 0;
  } else if (spill_) {
    if (!flush()) {
      len = 0;
    } else {
      src = text_contents(spill_);
      len = static_cast<size_t>(text_length(spill_));
    }
  }
  size_t keep = len;
  if (len >= size) {
    // Cut before the first character that does not fit whole; the scan needs a NUL after the
    // output, which the buffer has room for.
    if (src == buf_) buf_[used_] = '\0';
    keep = 0;
    while (keep < len) {
      const size_t n = static_cast<size_t>(std::max(1, text_char_len(src + keep)));
      if (keep + n > size - 1) break;
      keep += n;
    }
  }
  std::memcpy(buf, src, keep);
  buf[keep] = '\0';
}

}  // namespace qx
