// UTF-16 (little- or big-endian, with or without mark) → internal. Every unit is kept, lone
// surrogates included, so that saving in UTF-16 gives the same bytes back; an odd last byte
// becomes U+FFFD.
#include "textio/cp932_maps.h"
#include "textio/decoders.h"
#include "textio/internal_chars.h"

namespace qx {

unsigned char* decode_utf16(const unsigned char* b, size_t n, bool big_endian, ByteSink& out,
                            unsigned char* q) {
  const uint16_t* from_unit = cp932_from_unit();
  unsigned char* limit = out.limit();
  const unsigned hi = big_endian ? 0 : 1;  // index of the unit's high byte
  size_t i = 0;
  if (n >= 2 && b[hi] == 0xFE && b[1 - hi] == 0xFF) i = 2;
  for (; i + 1 < n; i += 2) {
    const char16_t u = static_cast<char16_t>(b[i + hi] << 8 | b[i + 1 - hi]);
    ensure(out, q, limit, 3);
    q = put_unit(q, u, from_unit);
  }
  if (i < n) {
    ensure(out, q, limit, 3);
    q = put_unit(q, kReplacementUnit, from_unit);
  }
  return q;
}

}  // namespace qx
