// Internal → EUC-JP. Double-byte characters in the JIS X 0208 rows go by the arithmetic; those
// past them (IBM extensions) and extension units go to the 0x8F three-byte plane when it holds
// them, the IBM extensions otherwise to their NEC-selected twins; what is left becomes '?'.
// Bytes that start no character in EUC (stray lead or extension bytes) become '?' too, since a
// raw high byte would pair with the next byte when read back.
#include "textio/encoders.h"
#include "textio/euc_supplementary.h"
#include "textio/jis0208.h"

namespace qx {
namespace {

unsigned char* put_jis_pair(unsigned char* p, uint16_t sjis) {
  const uint16_t jis = sjis_to_jis(sjis >> 8, sjis & 0xFF);
  p[0] = static_cast<unsigned char>(jis >> 8 | 0x80);
  p[1] = static_cast<unsigned char>(jis | 0x80);
  return p + 2;
}

}  // namespace

unsigned char* encode_euc(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q, size_t& lost) {
  const char16_t* to_unit = cp932_to_unit();
  const uint16_t* supplementary = euc_supplementary_from_unit();
  unsigned char* limit = out.limit();
  const unsigned char* p = b;
  const unsigned char* end = b + n;
  while (p < end) {
    ensure(out, q, limit, 3);
    const unsigned c = *p;
    if (c < 0x80) {
      *q++ = static_cast<unsigned char>(c);
      ++p;
      continue;
    }
    const InternalChar ch = read_char(p, end);
    if (ch.kind == CharKind::kCutLead) return nullptr;
    size_t step = ch.length;
    uint32_t unit = 0;
    if (ch.kind == CharKind::kDouble) {
      if (sjis_lead_in_jis_rows(c)) {
        q = put_jis_pair(q, static_cast<uint16_t>(ch.value));
      } else if (const char16_t u = to_unit[ch.value]; u != os::kNoUnit && supplementary[u]) {
        unit = u;
      } else if (const uint16_t twin = cp932_jis_twin(static_cast<uint16_t>(ch.value))) {
        q = put_jis_pair(q, twin);
      } else {
        *q++ = '?', ++lost;
      }
    } else if (ch.kind == CharKind::kExtension && supplementary[ch.value]) {
      unit = ch.value;
    } else if (is_halfwidth_kana(c)) {
      *q++ = 0x8E, *q++ = static_cast<unsigned char>(c);
    } else {
      *q++ = '?', ++lost;
      step = unrepresentable_length(p, end, ch);
    }
    if (unit) {
      const uint16_t place = supplementary[unit];
      *q++ = 0x8F, *q++ = static_cast<unsigned char>(place >> 8), *q++ = static_cast<unsigned char>(place);
    }
    p += step;
  }
  return q;
}

}  // namespace qx
