// ISO-2022-JP → internal: a state machine over the escape sequences, SO/SI katakana, and line ends
// that return to one-byte mode. Besides JIS X 0208 (ESC $ @, ESC $ B) it reads JIS X 0212
// (ESC $ ( D) through the EUC three-byte table, so that a four-byte escape is not misread.
#include "textio/cp932_maps.h"
#include "textio/decoders.h"
#include "textio/euc_supplementary.h"
#include "textio/internal_chars.h"
#include "textio/jis0208.h"

namespace qx {
namespace {

enum class Mode { kOneByte, kJis0208, kJis0212 };

constexpr bool jis_byte(unsigned b) {
  return b >= 0x21 && b <= 0x7E;
}

}  // namespace

unsigned char* decode_jis(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q) {
  const uint16_t* from_unit = cp932_from_unit();
  unsigned char* limit = out.limit();
  Mode mode = Mode::kOneByte;
  bool kana = false;
  size_t i = 0;
  while (i < n) {
    const unsigned c = b[i];
    if (c == 0x1B && i + 2 < n && b[i + 1] == '$') {
      if (b[i + 2] == '(' && i + 3 < n) {
        mode = b[i + 3] == 'D' ? Mode::kJis0212 : Mode::kJis0208;
        i += 4;
      } else {
        mode = Mode::kJis0208;
        i += 3;
      }
      kana = false;
      continue;
    }
    if (c == 0x1B && i + 2 < n && b[i + 1] == '(') {
      mode = Mode::kOneByte;
      kana = b[i + 2] == 'I';
      i += 3;
      continue;
    }
    if (c == 0x0E || c == 0x0F) {  // SO, SI
      kana = c == 0x0E;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      mode = Mode::kOneByte;
      kana = false;
    }
    ensure(out, q, limit, 3);
    if (mode != Mode::kOneByte && jis_byte(c)) {
      if (i + 1 >= n) return nullptr;  // a two-byte code cut off by the end
      const unsigned d = b[i + 1];
      if (!jis_byte(d)) {
        q = put_unit(q, kReplacementUnit, from_unit);
        ++i;
      } else if (mode == Mode::kJis0208) {
        const uint16_t code = jis_to_sjis(c, d);
        q[0] = static_cast<unsigned char>(code >> 8);
        q[1] = static_cast<unsigned char>(code);
        q += 2;
        i += 2;
      } else {
        const char16_t u = kEucSupplementary[(c - 0x21) * 94 + (d - 0x21)];
        q = put_unit(q, u ? u : kReplacementUnit, from_unit);
        i += 2;
      }
    } else {
      *q++ = static_cast<unsigned char>(kana && c >= 0x21 && c <= 0x5F ? c + 0x80 : c);
      ++i;
    }
  }
  return q;
}

}  // namespace qx
