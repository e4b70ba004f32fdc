// The internal encoding at byte level, over bounded buffers: code page 932 bytes plus 3-byte
// extension units that carry any UTF-16 unit code page 932 lacks.
// text_char_len works on NUL-terminated text and groups surrogate pairs and variation sequences;
// the converters need bounded reads and see each unit on its own, so they step with read_char.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

inline constexpr char16_t kReplacementUnit = 0xFFFD;

inline constexpr bool is_sjis_lead(unsigned b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline constexpr bool is_sjis_trail(unsigned b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
inline constexpr bool is_halfwidth_kana(unsigned b) {
  return b >= 0xA1 && b <= 0xDF;
}
inline constexpr bool is_high_surrogate(unsigned u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
inline constexpr bool is_low_surrogate(unsigned u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// Writes the 3 bytes of the extension unit carrying u; returns the advanced pointer.
inline unsigned char* put_extension_unit(unsigned char* p, char16_t u) {
  const unsigned v = u & 0x7FFFu;
  p[0] = u >= 0x8000 ? 0xA0 : 0x80;
  p[1] = static_cast<unsigned char>(0x40 + v / 188);
  p[2] = static_cast<unsigned char>(0x40 + v % 188);
  return p + 3;
}

// Writes unit u in the internal encoding (at most 3 bytes): its code page 932 code when
// from_unit (cp932_from_unit()) has one, otherwise an extension unit.
inline unsigned char* put_unit(unsigned char* p, char16_t u, const uint16_t* from_unit) {
  if (u < 0x80) {
    *p = static_cast<unsigned char>(u);
    return p + 1;
  }
  const uint16_t code = from_unit[u];
  if (code == 0) return put_extension_unit(p, u);
  if (code < 0x100) {
    *p = static_cast<unsigned char>(code);
    return p + 1;
  }
  p[0] = static_cast<unsigned char>(code >> 8);
  p[1] = static_cast<unsigned char>(code);
  return p + 2;
}

// One character of internal text as the converters see it.
enum class CharKind : uint8_t {
  kSingle,     // a byte: ASCII, half-width katakana or a byte that starts nothing
  kDouble,     // lead and trail byte; value = lead << 8 | trail
  kExtension,  // an extension unit; value = the UTF-16 unit (0xFFFD when it overflows)
  kCutLead,    // a lead byte that the end of the input cuts off
};

struct InternalChar {
  CharKind kind;
  uint8_t length;
  uint32_t value;
};

// Reads the character at p (p < end).
inline InternalChar read_char(const unsigned char* p, const unsigned char* end) {
  const unsigned b = p[0];
  if (b < 0x80) return {CharKind::kSingle, 1, b};
  const size_t left = static_cast<size_t>(end - p);
  if (is_sjis_lead(b)) {
    if (left < 2) return {CharKind::kCutLead, 1, b};
    if (is_sjis_trail(p[1])) return {CharKind::kDouble, 2, b << 8 | p[1]};
    return {CharKind::kSingle, 1, b};
  }
  if ((b == 0x80 || b == 0xA0) && left >= 3 && p[1] >= 0x40 && p[2] >= 0x40) {
    // Non-canonical third bytes (0xFC and above) still count; a sum past 15 bits has no unit.
    const unsigned v = (p[1] - 0x40u) * 188 + (p[2] - 0x40u);
    const uint32_t unit = v > 0x7FFF ? kReplacementUnit : (b == 0xA0 ? 0x8000 : 0) + v;
    return {CharKind::kExtension, 3, unit};
  }
  return {CharKind::kSingle, 1, b};
}

}  // namespace qx
