// Packing names into identifiers and printing them back; indexed members of identifier families.
#include "core/identifier.h"

#include <cstddef>

namespace qx {
namespace {

// Digit value of each byte in the 36-symbol alphabet (letters 1-26 in either case, digits
// 27-36); 0 for every byte outside it. One lookup replaces the case folding and the range tests.
struct DigitTable {
  uint8_t value[256] = {};
  constexpr DigitTable() {
    for (int c = 'A'; c <= 'Z'; ++c) value[c] = value[c + 32] = static_cast<uint8_t>(c - 64);
    for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<uint8_t>(c - 21);
  }
};
constexpr DigitTable kDigits;

constexpr int kMaxName = 6;
constexpr int kMaxWideName = 12;
constexpr uint64_t kWideUnderscoreOffset = 0x43A3163A81075074ull;  // "999999999999"

// Fills buf with the bijective base-36 digits of value, most significant first, and a NUL.
// U is the identifier's own width: 64-bit division costs a library call on 32-bit x86.
template <class U>
char* digits_to_name(U value, U underscore_offset, int max_digits, char* buf) {
  char* p = buf;
  if (value > underscore_offset) {
    *p++ = '_';
    value -= underscore_offset;
  }
  char reversed[kMaxWideName];
  int n = 0;
  while (value != 0 && n < max_digits) {
    const int d = static_cast<int>((value - 1) % 36);
    reversed[n++] = static_cast<char>(d < 26 ? 'A' + d : '0' + (d - 26));
    value = (value - 1) / 36;
  }
  while (n > 0) *p++ = reversed[--n];
  *p = '\0';
  return buf;
}

}  // namespace

// The name ends at the first byte outside the alphabet; bytes from n on read as NUL, so a name
// can be packed straight out of a line that is not NUL-terminated (n < 0: up to the NUL).
Id pack_identifier_bytes(const char* s, ptrdiff_t n) {
  if (!s) return 0;
  const auto at = [&](ptrdiff_t i) -> unsigned char {
    return n >= 0 && i >= n ? 0 : static_cast<unsigned char>(s[i]);
  };
  ptrdiff_t i = 0;
  if ((at(0) | 0x20) == 'i' && (at(1) | 0x20) == 'd' && at(2) == '_') i = 3;
  uint32_t offset = 0;
  if (at(i) == '_') {
    offset = kUnderscoreOffset;
    ++i;
  }
  uint32_t value = 0;
  for (const ptrdiff_t end = i + kMaxName; i < end; ++i) {
    const unsigned char c = at(i);
    const uint8_t d = kDigits.value[c];
    if (d == 0) return c == '_' ? 0 : offset + value;
    value = value * 36 + d;
  }
  const unsigned char c = at(i);
  return kDigits.value[c] != 0 || c == '_' ? 0 : offset + value;
}

Id pack_identifier(const char* name) {
  return pack_identifier_bytes(name, -1);
}

char* identifier_to_name(Id id, char* buf) {
  return digits_to_name<uint32_t>(id, kUnderscoreOffset, kMaxName, buf);
}

char* wide_identifier_to_name(uint64_t id, char* buf) {
  return digits_to_name<uint64_t>(id, kWideUnderscoreOffset, kMaxWideName, buf);
}

Id indexed_identifier(Id base, int n) {
  if (base == 0 || n < 0) return 0;
  if (n <= 9) return base + static_cast<Id>(n);
  // Two or more digits cannot advance one character: the last character gives way to the
  // decimal number, and the longer name is packed again.
  char name[24];
  identifier_to_name(base, name);
  ptrdiff_t len = 0;
  while (name[len]) ++len;
  if (len < 2) return 0;
  char* p = name + len - 1;
  char digits[12];
  int k = 0;
  for (unsigned v = static_cast<unsigned>(n); v != 0; v /= 10) digits[k++] = static_cast<char>('0' + v % 10);
  while (k > 0) *p++ = digits[--k];
  *p = '\0';
  return pack_identifier(name);
}

}  // namespace qx
