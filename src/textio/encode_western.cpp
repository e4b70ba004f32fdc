// Internal → Western: characters whose Unicode value is below 256 become that byte; the others
// are deleted and counted (a surrogate pair as one character).
#include "textio/encoders.h"

namespace qx {

unsigned char* encode_western(const unsigned char* b, size_t n, ByteSink&, unsigned char* q, size_t& lost) {
  // One byte per character at most: the input's size is room enough.
  bool after_high = false;
  for_each_unit(b, n, [&](char16_t u) {
    if (u < 0x100) {
      *q++ = static_cast<unsigned char>(u);
    } else if (!(after_high && is_low_surrogate(u))) {
      ++lost;
    }
    after_high = is_high_surrogate(u);
  });
  return q;
}

}  // namespace qx
