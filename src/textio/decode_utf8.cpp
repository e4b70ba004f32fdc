// UTF-8 → internal, with or without a leading mark. Each malformed sequence (a bad lead byte, an
// overlong form, an encoded surrogate, a value past U+10FFFF, a sequence cut short) becomes one
// U+FFFD covering its longest valid beginning; continuation bytes without a lead are dropped.
#include "textio/cp932_maps.h"
#include "textio/decoders.h"
#include "textio/internal_chars.h"

namespace qx {
namespace {

constexpr bool cont(unsigned b) {
  return (b & 0xC0) == 0x80;
}

// Length of a well-formed sequence starting at b[i] (2 to 4), or 0; valid receives how many
// of its first bytes were well-formed when it is not.
size_t sequence_length(const unsigned char* b, size_t i, size_t n, size_t& valid) {
  const unsigned c = b[i];
  size_t len;
  unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    valid = 1;
    return 0;
  }
  valid = 1;
  if (i + 1 >= n || b[i + 1] < lo || b[i + 1] > hi) return 0;
  for (valid = 2; valid < len; ++valid) {
    if (i + valid >= n || !cont(b[i + valid])) return 0;
  }
  return len;
}

}  // namespace

unsigned char* decode_utf8(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q) {
  const uint16_t* from_unit = cp932_from_unit();
  unsigned char* limit = out.limit();
  size_t i = (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) ? 3 : 0;
  while (i < n) {
    const unsigned c = b[i];
    if (c < 0x80) {
      i = copy_ascii_run(b, i, n, out, q, limit);
      continue;
    }
    if (cont(c)) {
      ++i;
      continue;
    }
    ensure(out, q, limit, 6);
    size_t valid;
    const size_t len = sequence_length(b, i, n, valid);
    if (len == 2) {
      q = put_unit(q, static_cast<char16_t>((c & 0x1F) << 6 | (b[i + 1] & 0x3F)), from_unit);
    } else if (len == 3) {
      q = put_unit(q, static_cast<char16_t>((c & 0x0F) << 12 | (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F)),
                   from_unit);
    } else if (len == 4) {
      const uint32_t cp =
          (c & 0x07) << 18 | (b[i + 1] & 0x3Fu) << 12 | (b[i + 2] & 0x3Fu) << 6 | (b[i + 3] & 0x3Fu);
      q = put_extension_unit(q, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      q = put_extension_unit(q, static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      q = put_unit(q, kReplacementUnit, from_unit);
    }
    i += len ? len : valid;
  }
  return q;
}

}  // namespace qx
