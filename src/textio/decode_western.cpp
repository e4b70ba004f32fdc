// Western (each byte is the Unicode character of its value) → internal: ASCII stays, the other
// bytes become their code page 932 character or an extension unit.
#include "textio/cp932_maps.h"
#include "textio/decoders.h"
#include "textio/internal_chars.h"

namespace qx {

unsigned char* decode_western(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q) {
  const uint16_t* from_unit = cp932_from_unit();
  unsigned char* limit = out.limit();
  for (size_t i = 0; i < n; ++i) {
    ensure(out, q, limit, 3);
    q = put_unit(q, b[i], from_unit);
  }
  return q;
}

}  // namespace qx
