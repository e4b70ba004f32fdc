// Code page 932 through the platform's converter: every double-byte code to UTF-16 and back.
// The same digest in both builds shows that iconv (Linux) and the system converter (Windows)
// agree code for code; set QX_CP932_DUMP=file to write the whole mapping when they do not.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "os/cp932.h"

namespace qx::os {
namespace {

bool is_lead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// FNV-1a over (code, unit, code back) of every double-byte code.
uint64_t mapping_digest(FILE* dump) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!is_lead(lead)) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
      const char16_t unit = cp932_platform_decode(code);
      const uint16_t back = unit == kNoUnit ? 0 : cp932_platform_encode(unit);
      mix(code);
      mix(unit);
      mix(back);
      if (dump) std::fprintf(dump, "%04X %04X %04X\n", code, unsigned(unit), back);
    }
  }
  return h;
}

TEST(Cp932, EveryDoubleByteCodeAgreesWithTheReferenceMapping) {
  FILE* dump = nullptr;
  if (const char* path = std::getenv("QX_CP932_DUMP")) dump = std::fopen(path, "w");
  const uint64_t digest = mapping_digest(dump);
  if (dump) std::fclose(dump);
  EXPECT_EQ(digest, 0x666ec7322b83c0d3ull) << std::hex << "digest 0x" << digest;
}

struct Pair {
  uint16_t code;
  char16_t unit;
  uint16_t back;  // the code the unit encodes to
};

TEST(Cp932, KnownCodes) {
  const Pair cases[] = {
      {0x82A0, u'あ', 0x82A0},
      {0x8140, u'\u3000', 0x8140},  // ideographic space
      {0x815F, u'\uFF3C', 0x815F},  // full-width reverse solidus
      {0x8160, u'\uFF5E', 0x8160},  // wave dash as code page 932 has it
      {0x8161, u'\u2225', 0x8161},  // parallel to
      {0x817C, u'\uFF0D', 0x817C},  // full-width hyphen-minus
      {0x8740, u'\u2460', 0x8740},  // circled digit one (NEC row 13)
      {0x8754, u'\u2160', 0x8754},  // roman numeral one: NEC row 13 preferred
      {0xFA4A, u'\u2160', 0x8754},
      {0xED40, u'\u7E8A', 0xFA5C},  // NEC-selected IBM extension → IBM extension
      {0xFA5C, u'\u7E8A', 0xFA5C},
      {0x879A, u'\u2235', 0x81E6},  // because: row 2 preferred
      {0x955C, u'\u8868', 0x955C},  // 表: trail byte 0x5C
  };
  for (const Pair& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code);
    EXPECT_EQ(cp932_platform_decode(c.code), c.unit);
    EXPECT_EQ(cp932_platform_encode(c.unit), c.back);
    EXPECT_EQ(cp932_decode_table()[c.code], c.unit);
    EXPECT_EQ(cp932_encode_table()[c.unit], c.back);
  }
}

TEST(Cp932, TablesFollowThePlatformAndRefuseWhatCodePage932Lacks) {
  const char16_t* dec = cp932_decode_table();
  const uint16_t* enc = cp932_encode_table();
  EXPECT_EQ(dec[0x41], u'A');
  EXPECT_EQ(dec[0xB1], u'\uFF71');  // half-width katakana a
  EXPECT_EQ(dec[0x80], kNoUnit);
  EXPECT_EQ(dec[0xA0], kNoUnit);
  EXPECT_EQ(dec[0x8240], kNoUnit);  // an unassigned code
  EXPECT_EQ(enc[u'\uFF71'], 0xB1);
  EXPECT_EQ(enc[0x00A5], 0);  // yen sign: only a best fit, refused
  EXPECT_EQ(enc[0x00E9], 0);  // é
  EXPECT_EQ(enc[0xD83D], 0);  // a surrogate
  EXPECT_EQ(cp932_platform_encode(0x00A5), 0);
}

}  // namespace
}  // namespace qx::os
