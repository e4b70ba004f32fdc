// The encoders of each external encoding, behind encode_bytes, and the unit walk they share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "os/cp932.h"
#include "textio/byte_sink.h"
#include "textio/cp932_maps.h"
#include "textio/internal_chars.h"

namespace qx {

// Each writes from q into out and returns the end of what it wrote; the first three return null
// when a lead byte is cut off by the end. lost counts the characters the encoding cannot hold.
unsigned char* encode_sjis(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q, size_t& lost);
unsigned char* encode_euc(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q, size_t& lost);
unsigned char* encode_jis(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q, size_t& lost);
unsigned char* encode_utf8(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q);
unsigned char* encode_utf16(const unsigned char* b, size_t n, bool big_endian, ByteSink& out,
                            unsigned char* q);
unsigned char* encode_western(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q,
                              size_t& lost);

// Bytes taken by a character that becomes one '?': an extension unit, or a surrogate pair of two.
inline size_t unrepresentable_length(const unsigned char* p, const unsigned char* end,
                                     const InternalChar& ch) {
  if (ch.kind == CharKind::kExtension && is_high_surrogate(ch.value) && end - p >= 6) {
    const InternalChar next = read_char(p + 3, end);
    if (next.kind == CharKind::kExtension && is_low_surrogate(next.value)) return 6;
  }
  return ch.length;
}

// Calls f(unit) for each UTF-16 unit of internal text. Bytes and codes that code page 932 leaves
// undefined, and a cut-off lead byte, give U+FFFD.
template <class F>
void for_each_unit(const unsigned char* b, size_t n, F&& f) {
  const char16_t* to_unit = cp932_to_unit();
  const unsigned char* p = b;
  const unsigned char* end = b + n;
  while (p < end) {
    if (*p < 0x80) {
      f(static_cast<char16_t>(*p++));
      continue;
    }
    const InternalChar ch = read_char(p, end);
    char16_t u;
    if (ch.kind == CharKind::kExtension) {
      u = static_cast<char16_t>(ch.value);
    } else if (ch.kind == CharKind::kCutLead) {
      u = kReplacementUnit;
    } else {
      u = to_unit[ch.value];
      if (u == os::kNoUnit) u = kReplacementUnit;
    }
    f(u);
    p += ch.length;
  }
}

}  // namespace qx
