// Packed identifiers: names of up to six characters in bijective base 36, in 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

struct Text;
using Id = uint32_t;

inline constexpr Id kUnderscoreOffset = 0x85741074u;  // the value of "999999"

// Packs at compile time, with the rules of pack_identifier (so that switch statements can use
// names): QXID("START"), QXID("_FNAME"), QXID("ID_OK").
constexpr Id pack_identifier_constexpr(const char* s) {
  if (!s) return 0;
  if ((s[0] == 'I' || s[0] == 'i') && (s[1] == 'D' || s[1] == 'd') && s[2] == '_') s += 3;
  uint32_t offset = 0;
  if (*s == '_') {
    offset = kUnderscoreOffset;
    ++s;
  }
  uint32_t value = 0;
  for (int i = 0; i < 6; ++i, ++s) {
    unsigned char c = static_cast<unsigned char>(*s);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    if (c >= 'A' && c <= 'Z') {
      value = value * 36 + (c - 64);
    } else if (c >= '0' && c <= '9') {
      value = value * 36 + (c - 21);
    } else {
      return c == '_' ? 0 : offset + value;
    }
  }
  const unsigned char c = static_cast<unsigned char>(*s);
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') return 0;
  return offset + value;
}

}  // namespace qx

#define QXID(name) (::qx::pack_identifier_constexpr(name))

namespace qx {

// Name (a NUL-terminated byte string) → identifier; 0 for null or invalid names.
Id pack_identifier(const char* name);
// As above, reading the name from the start of the text's current line.
Id pack_identifier(const Text* text);
// As above, for a name inside n bytes that need not be NUL-terminated (n < 0: up to the NUL).
Id pack_identifier_bytes(const char* s, ptrdiff_t n);

// Fills buf (at least 8 bytes) with the upper-case name and a NUL; returns buf. 0 gives "".
char* identifier_to_name(Id id, char* buf);

// Decodes the 64-bit wide variant (up to 12 characters) into buf (at least 14 bytes).
char* wide_identifier_to_name(uint64_t id, char* buf);

// The n-th member of a family whose base ends in 0 (WLIST0, 1 → WLIST1; ITEM0, 12 → ITEM12);
// 0 when the derived name cannot be packed.
Id indexed_identifier(Id base, int n);

}  // namespace qx
