// Byte classes and the character rules of the internal encoding: code page 932 extended by
// 3-byte units for UTF-16 code units that the code page lacks.
#include <array>

#include "core/text.h"

namespace qx {
namespace {

constexpr bool in(int b, int lo, int hi) {
  return b >= lo && b <= hi;
}

constexpr uint16_t class_of(int b) {
  uint16_t c = 0;
  if (in(b, 0x81, 0x9F) || in(b, 0xE0, 0xFC)) c |= kClassLead;
  if (in(b, 0x40, 0x7E) || in(b, 0x80, 0xFC)) c |= kClassTrail;
  if (in(b, 0xA1, 0xDF)) c |= kClassKana;
  if (b == 0x80 || b == 0xA0) c |= kClassExtLead;
  if (in(b, '0', '9')) c |= kClassDigit;
  if (in(b, 'A', 'Z')) c |= kClassUpper;
  if (in(b, 'a', 'z')) c |= kClassLower;
  if (b == ' ' || b == '\t' || b == 0x0B || b == 0x0C || b == '\r' || b == '\n') c |= kClassSpace;
  if (b == '$' || b == '_') c |= kClassNameExtra;
  if (b == 0 || b == '\n' || b == '\r' || b == 0x1A) c |= kClassEnd;
  if (in(b, 0x21, 0x7E) && b != '"' && b != '\'' && b != '(' && b != ')' && b != ',' && b != '<' &&
      b != '>' && b != ']') {
    c |= kClassToken;
  }
  return c;
}

// Built at compile time, so it exists before any text and needs no start-up step or lock.
constexpr std::array<uint16_t, 256> kTable = [] {
  std::array<uint16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = class_of(b);
  return t;
}();

using Bytes = const unsigned char*;

// Every test below reads a byte only after the bytes before it proved to be non-NUL, so a
// scan never runs past the NUL that ends a string or a text's content.
bool is_unit(Bytes p) {
  return (kTable[p[0]] & kClassExtLead) && p[1] >= 0x40 && p[2] >= 0x40;
}

uint32_t unit_of(Bytes p) {
  return (p[0] == 0xA0 ? 0x8000u : 0u) + (p[1] - 0x40u) * 188u + (p[2] - 0x40u);
}

bool is_pair(Bytes p) {
  if (!is_unit(p)) return false;
  const uint32_t high = unit_of(p);
  if (high < 0xD800 || high > 0xDBFF || !is_unit(p + 3)) return false;
  const uint32_t low = unit_of(p + 3);
  return low >= 0xDC00 && low <= 0xDFFF;
}

// An ideographic variation selector (U+E0100-U+E01EF) as two 3-byte units.
bool is_variation_selector(Bytes p) {
  if (p[0] != 0xA0 || p[1] != 0xBC || p[2] != 0x70 || p[3] != 0xA0) return false;
  return (p[4] == 0xBE && p[5] >= 0xB8) || (p[4] == 0xBF && p[5] >= 0x40 && p[5] <= 0xEB);
}

// Length of the base character, without a following variation selector.
int base_len(Bytes p) {
  if (p[0] < 0x80) return p[0] == '\r' && p[1] == '\n' ? 2 : 1;
  if (is_unit(p)) return is_pair(p) ? 6 : 3;
  if ((kTable[p[0]] & kClassLead) && (kTable[p[1]] & kClassTrail)) return 2;
  return 1;
}

}  // namespace

const uint16_t* char_class_table() {
  return kTable.data();
}

int text_char_len(const char* s) {
  if (!s) return 0;
  const auto p = reinterpret_cast<Bytes>(s);
  const int n = base_len(p);
  if ((n == 2 && p[0] != '\r') || n == 3) {
    if (is_variation_selector(p + n)) return n + 6;
  }
  return n;
}

uint32_t text_char_code(const char* s) {
  if (!s) return 0;
  const auto p = reinterpret_cast<Bytes>(s);
  switch (base_len(p)) {
    case 2:
      return static_cast<uint32_t>(p[0]) << 8 | p[1];
    case 3:
      return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    case 6:
      return unit_of(p) << 16 | unit_of(p + 3);
    default:
      return p[0];
  }
}

}  // namespace qx
