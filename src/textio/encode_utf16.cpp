// Internal → UTF-16, little- or big-endian; every unit, lone surrogates included, is written as
// it is carried.
#include "textio/encoders.h"

namespace qx {

unsigned char* encode_utf16(const unsigned char* b, size_t n, bool big_endian, ByteSink& out,
                            unsigned char* q) {
  unsigned char* limit = out.limit();
  const unsigned hi = big_endian ? 0 : 1;
  for_each_unit(b, n, [&](char16_t u) {
    ensure(out, q, limit, 2);
    q[hi] = static_cast<unsigned char>(u >> 8);
    q[1 - hi] = static_cast<unsigned char>(u);
    q += 2;
  });
  return q;
}

}  // namespace qx
