// Where the formatter writes: a buffer on the stack that spills into a text only when the
// output outgrows it or a conversion needs the text functions, so that the common short line
// costs no text of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/text.h"

namespace qx {

class FormatOutput {
 public:
  FormatOutput() = default;
  ~FormatOutput();
  FormatOutput(const FormatOutput&) = delete;
  FormatOutput& operator=(const FormatOutput&) = delete;

  void put(const char* p, size_t n) {
    if (n <= kCapacity - used_) {
      // Most pieces are a few bytes: copied in place, they cost no call.
      char* to = buf_ + used_;
      if (n <= 16) {
        for (size_t i = 0; i < n; ++i) to[i] = p[i];
      } else {
        std::memcpy(to, p, n);
      }
      used_ += n;
    } else {
      put_long(p, n);
    }
  }
  void put(char c) {
    if (used_ == kCapacity && !flush()) return;
    buf_[used_++] = c;
  }
  void fill(char c, size_t n);

  // The output so far as a text, for conversions done by the text functions, which append at
  // its cursor (its end). Null when it cannot be had: the output has failed. A text function
  // that runs out of memory marks the text, and the output fails with it.
  Text* text();
  // Gives up: the output will be null (text_format) or nothing (text_print).
  void fail() { failed_ = true; }

  // Finishing, once: the whole output as a new text with its cursor at the start; or
  // inserted at the cursor of dest in one piece (bytes inserted); or copied into buf.
  Text* take_text();
  intptr_t insert_into(Text* dest, bool move_past);
  void copy_to(char* buf, size_t size);

 private:
  bool flush();
  void put_long(const char* p, size_t n);

  static constexpr size_t kCapacity = 512;
  char buf_[kCapacity + 1];  // one spare byte for the NUL that copy_to needs
  size_t used_ = 0;
  Text* spill_ = nullptr;  // the output before buf_, once it has been spilled
  bool failed_ = false;
};

// Inserts n bytes at the cursor of text and moves past them, in pieces that the insertion's
// length field can hold; false when not all of them could be inserted.
bool append_bytes(Text* text, const char* p, size_t n);

}  // namespace qx
