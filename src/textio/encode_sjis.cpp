// Internal → Shift-JIS: everything but the extension units is code page 932 already; each
// extension unit (a surrogate pair counting as one character) becomes '?'.
#include "textio/encoders.h"

namespace qx {

unsigned char* encode_sjis(const unsigned char* b, size_t n, ByteSink&, unsigned char* q, size_t& lost) {
  // The output is never longer than the input, which the sink already holds room for.
  const unsigned char* p = b;
  const unsigned char* end = b + n;
  while (p < end) {
    const unsigned char* run = p;
    while (p < end && *p < 0x80) ++p;
    q = put_bytes(q, run, static_cast<size_t>(p - run));
    if (p == end) break;
    const InternalChar ch = read_char(p, end);
    if (ch.kind == CharKind::kCutLead) return nullptr;
    if (ch.kind == CharKind::kExtension) {
      *q++ = '?';
      ++lost;
      p += unrepresentable_length(p, end, ch);
    } else {
      q = put_bytes(q, p, ch.length);
      p += ch.length;
    }
  }
  return q;
}

}  // namespace qx
