// Byte classes and the character rules of the internal encoding (lengths and codes).
#include <gtest/gtest.h>

#include <string>

#include "core/text.h"

namespace qx {
namespace {

TEST(CharClass, FlagsOfRepresentativeBytes) {
  struct Case {
    int byte;
    uint16_t flags;
  };
  const Case cases[] = {
      {0x00, kClassEnd},
      {'\t', kClassSpace},
      {'\n', kClassSpace | kClassEnd},
      {0x0B, kClassSpace},
      {'\r', kClassSpace | kClassEnd},
      {0x1A, kClassEnd},
      {' ', kClassSpace},
      {'!', kClassToken},
      {'"', 0},
      {'$', kClassNameExtra | kClassToken},
      {'\'', 0},
      {'(', 0},
      {',', 0},
      {'0', kClassDigit | kClassToken},
      {'<', 0},
      {'>', 0},
      {'@', kClassTrail | kClassToken},
      {'Z', kClassUpper | kClassTrail | kClassToken},
      {']', kClassTrail},
      {'_', kClassNameExtra | kClassTrail | kClassToken},
      {'z', kClassLower | kClassTrail | kClassToken},
      {'~', kClassTrail | kClassToken},
      {0x7F, 0},
      {0x80, kClassTrail | kClassExtLead},
      {0x81, kClassLead | kClassTrail},
      {0x9F, kClassLead | kClassTrail},
      {0xA0, kClassTrail | kClassExtLead},
      {0xA1, kClassKana | kClassTrail},
      {0xDF, kClassKana | kClassTrail},
      {0xE0, kClassLead | kClassTrail},
      {0xFC, kClassLead | kClassTrail},
      {0xFD, 0},
      {0xFF, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(char_class(static_cast<unsigned char>(c.byte)), c.flags) << "byte 0x" << std::hex << c.byte;
  }
}

// Checks all 256 bytes: the letter mask must select only ASCII A to Z and a to z, and the
// alphanumeric mask only those plus 0 to 9, so no lead, trail or kana byte ever counts as part of
// an identifier.
TEST(CharClass, LettersAndAlphanumericsAreTheUnionsIdentifiersUse) {
  for (int b = 0; b < 256; ++b) {
    const uint16_t c = char_class(static_cast<unsigned char>(b));
    const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    const bool digit = b >= '0' && b <= '9';
    EXPECT_EQ((c & kClassLetter) != 0, letter) << b;
    EXPECT_EQ((c & kClassAlnum) != 0, letter || digit) << b;
  }
}

// The internal 3-byte unit of a UTF-16 code unit.
std::string unit(uint32_t u) {
  // Bit 15 picks the lead byte (0xA0 above, 0x80 below) and the low 15 bits give the two trail
  // bytes in base 188 from 0x40. For example, 0x4E08 is 19976 = 106 * 188 + 48, which gives 0x80
  // 0xAA 0x70; the largest v, 0x7FFF, gives 0xEE 0xFB, so trail bytes stay in 0x40 to 0xFB.
  const uint32_t v = u & 0x7FFF;
  return {static_cast<char>(u >= 0x8000 ? 0xA0 : 0x80), static_cast<char>(0x40 + v / 188),
          static_cast<char>(0x40 + v % 188)};
}

// Packs the three bytes big-endian into 24 bits. For example, 0x80 0xAA 0x70 becomes 0x80AA70, the
// code a lone unit is expected to report.
uint32_t unit_code(const std::string& b) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[0])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[1])) << 8 | static_cast<unsigned char>(b[2]);
}

TEST(CharRules, LengthAndCodeOfEachForm) {
  // A selector is written as two 3-byte units, a surrogate pair, so each joined case adds 6 bytes:
  // 2 + 6 = 8 after a double-byte character, and 3 + 6 = 9 after a unit.
  const std::string ivs_first = unit(0xDB40) + unit(0xDD00);  // U+E0100
  const std::string ivs_last = unit(0xDB40) + unit(0xDDEF);   // U+E01EF
  const std::string not_ivs = unit(0xDB40) + unit(0xDDF0);    // U+E01F0, past the selectors
  struct Case {
    const char* what;
    std::string bytes;
    int len;
    uint32_t code;
  };
  const Case cases[] = {
      {"ASCII", "A", 1, 0x41},
      {"CR LF", "\r\n", 2, 0x0D0A},
      {"lone CR", "\rx", 1, 0x0D},
      {"LF", "\n", 1, 0x0A},
      {"double-byte あ", "\x82\xA0", 2, 0x82A0},
      {"lead before a byte below 0x40", "\x82\x3F", 1, 0x82},
      {"lead at the end", "\x82", 1, 0x82},
      {"half-width katakana", "\xB1\x82\xA0", 1, 0xB1},
      {"0xFD is one byte", "\xFD\x40", 1, 0xFD},
      {"extension unit with lead 0x80", "\x80\x40\x41", 3, 0x804041},
      {"extension unit with lead 0xA0", "\xA0\xBC\x70", 3, 0xA0BC70},
      {"0xA0 before a low byte", "\xA0\x3F\x50", 1, 0xA0},
      {"cut extension unit", "\x80\x40", 1, 0x80},
      {"0x80 before a low byte is one byte", "\x80\x20", 1, 0x80},
      {"surrogate pair U+20B9F", unit(0xD842) + unit(0xDF9F), 6, 0xD842DF9F},
      {"high surrogate alone", unit(0xD842) + "A", 3, unit_code(unit(0xD842))},
      {"low surrogate first", unit(0xDF9F) + unit(0xD842), 3, unit_code(unit(0xDF9F))},
      {"double-byte + first selector", "\x88\x9F" + ivs_first, 8, 0x889F},
      {"double-byte + last selector", "\x88\x9F" + ivs_last, 8, 0x889F},
      {"unit + selector", unit(0x4E08) + ivs_first, 9, unit_code(unit(0x4E08))},
      {"double-byte + U+E01F0 is no selector", "\x88\x9F" + not_ivs, 2, 0x889F},
      {"pair + selector is not joined", unit(0xD842) + unit(0xDF9F) + ivs_first, 6, 0xD842DF9F},
      {"CR LF + selector is not joined", "\r\n" + ivs_first, 2, 0x0D0A},
      {"cut selector", "\x88\x9F" + ivs_first.substr(0, 5), 2, 0x889F},
  };
  // Both functions look only at the character at the start of the bytes. A joined selector adds to
  // the length but leaves the code as the base character's, while a valid pair reports the two
  // UTF-16 units themselves.
  for (const Case& c : cases) {
    EXPECT_EQ(text_char_len(c.bytes.c_str()), c.len) << c.what;
    EXPECT_EQ(text_char_code(c.bytes.c_str()), c.code) << c.what;
  }
  // A null pointer gives length 0 and code 0 rather than a character.
  EXPECT_EQ(text_char_len(nullptr), 0);
  EXPECT_EQ(text_char_code(nullptr), 0u);
}

}  // namespace
}  // namespace qx
