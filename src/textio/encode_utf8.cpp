// Internal → UTF-8. Surrogate pairs carried as two extension units become one four-byte sequence;
// a lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
#include "textio/encoders.h"

namespace qx {
namespace {

unsigned char* put_utf8(unsigned char* q, uint32_t cp) {
  if (cp < 0x80) {
    *q++ = static_cast<unsigned char>(cp);
  } else if (cp < 0x800) {
    *q++ = static_cast<unsigned char>(0xC0 | cp >> 6);
    *q++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *q++ = static_cast<unsigned char>(0xE0 | cp >> 12);
    *q++ = static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F));
    *q++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
  } else {
    *q++ = static_cast<unsigned char>(0xF0 | cp >> 18);
    *q++ = static_cast<unsigned char>(0x80 | (cp >> 12 & 0x3F));
    *q++ = static_cast<unsigned char>(0x80 | (cp >> 6 & 0x3F));
    *q++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
  }
  return q;
}

}  // namespace

unsigned char* encode_utf8(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q) {
  unsigned char* limit = out.limit();
  char16_t high = 0;  // a high surrogate waiting for its low half
  for_each_unit(b, n, [&](char16_t u) {
    ensure(out, q, limit, 8);
    if (high && is_low_surrogate(u)) {
      q = put_utf8(q, 0x10000 + ((high - 0xD800u) << 10) + (u - 0xDC00u));
      high = 0;
      return;
    }
    if (high) q = put_utf8(q, kReplacementUnit), high = 0;
    if (is_high_surrogate(u)) {
      high = u;
    } else {
      q = put_utf8(q, is_low_surrogate(u) ? kReplacementUnit : u);
    }
  });
  ensure(out, q, limit, 3);
  if (high) q = put_utf8(q, kReplacementUnit);
  return q;
}

}  // namespace qx
