// EUC-JP → internal: JIS X 0208 pairs by the Shift-JIS arithmetic, 0x8E katakana, and the 0x8F
// three-byte plane through its table. A byte that starts no valid sequence becomes U+FFFD and the
// scan resumes at the next byte, so a stray high byte never swallows a line end.
#include "textio/cp932_maps.h"
#include "textio/decoders.h"
#include "textio/euc_supplementary.h"
#include "textio/internal_chars.h"
#include "textio/jis0208.h"

namespace qx {
namespace {

constexpr bool euc_byte(unsigned b) {
  return b >= 0xA1 && b <= 0xFE;
}

}  // namespace

unsigned char* decode_euc(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q) {
  const uint16_t* from_unit = cp932_from_unit();
  unsigned char* limit = out.limit();
  size_t i = 0;
  while (i < n) {
    const unsigned c = b[i];
    if (c < 0x80) {
      i = copy_ascii_run(b, i, n, out, q, limit);
      continue;
    }
    ensure(out, q, limit, 3);
    if (euc_byte(c) && i + 1 < n && euc_byte(b[i + 1])) {
      const uint16_t code = jis_to_sjis(c & 0x7F, b[i + 1] & 0x7Fu);
      q[0] = static_cast<unsigned char>(code >> 8);
      q[1] = static_cast<unsigned char>(code);
      q += 2;
      i += 2;
    } else if (c == 0x8E && i + 1 < n && is_halfwidth_kana(b[i + 1])) {
      *q++ = b[i + 1];
      i += 2;
    } else if (c == 0x8F && i + 2 < n && euc_byte(b[i + 1]) && euc_byte(b[i + 2])) {
      const char16_t u = kEucSupplementary[(b[i + 1] - 0xA1) * 94 + (b[i + 2] - 0xA1)];
      q = put_unit(q, u ? u : kReplacementUnit, from_unit);
      i += 3;
    } else {
      q = put_unit(q, kReplacementUnit, from_unit);
      ++i;
    }
  }
  return q;
}

}  // namespace qx
