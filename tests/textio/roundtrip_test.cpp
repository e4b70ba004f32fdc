// Round trips of a Japanese corpus through every external encoding: external → internal must give
// the expected internal bytes, and internal → external the original bytes, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "os/cp932.h"
#include "textio/decode.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace qx {
namespace {

// The corpus as UTF-8 (the compiler's own conversion): half-width katakana, NEC special
// characters, IBM extensions, an emoji and a variation sequence (葛 + U+E0100), CR LF and LF.
const char8_t kCorpusUtf8[] =
    u8"日本語テキスト、ｶﾀｶﾅ ﾃﾞｰﾀ\r\n"
    u8"NEC特殊文字①㈱Ⅲ№\n"
    u8"IBM拡張文字髙﨑纊\r\n"
    u8"絵文字😀と異体字葛󠄀\n"
    u8"~\\ end";
const char16_t kCorpusUtf16[] =
    u"日本語テキスト、ｶﾀｶﾅ ﾃﾞｰﾀ\r\n"
    u"NEC特殊文字①㈱Ⅲ№\n"
    u"IBM拡張文字髙﨑纊\r\n"
    u"絵文字😀と異体字葛󠄀\n"
    u"~\\ end";

// The same in the internal encoding: narrow literals are code page 932; 😀 is the surrogate pair
// D83D DE00 and U+E0100 the pair DB40 DD00, each unit a 3-byte extension unit.
const std::string kCorpusInternal = std::string(
                                        "日本語テキスト、ｶﾀｶﾅ ﾃﾞｰﾀ\r\n"
                                        "NEC特殊文字①㈱Ⅲ№\n"
                                        "IBM拡張文字髙﨑纊\r\n"
                                        "絵文字") +
                                    "\xA0\xB8\x5D"
                                    "\xA0\xC0\x40"
                                    "と異体字葛"
                                    "\xA0\xBC\x70"
                                    "\xA0\xBE\xB8"
                                    "\n~\\ end";

std::string utf8_bytes() {
  return reinterpret_cast<const char*>(kCorpusUtf8);
}

std::string utf16_bytes(bool big_endian) {
  std::string s;
  for (const char16_t* p = kCorpusUtf16; *p; ++p) {
    const char hi = static_cast<char>(*p >> 8), lo = static_cast<char>(*p & 0xFF);
    s += big_endian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return s;
}

struct Case {
  const char* name;
  Id encoding;
  std::string external;
  std::string internal;
};

void expect_round_trip(const Case& c) {
  SCOPED_TRACE(c.name);
  std::string internal, external;
  ASSERT_TRUE(decode_bytes(c.external.data(), c.external.size(), c.encoding, internal));
  EXPECT_EQ(internal, c.internal);
  size_t lost = 99;
  ASSERT_TRUE(encode_bytes(internal.data(), internal.size(), c.encoding, false, external, &lost));
  EXPECT_EQ(external, c.external);
  EXPECT_EQ(lost, 0u);
}

TEST(RoundTrip, UnicodeEncodingsCarryEveryCharacter) {
  const Case cases[] = {
      {"UTF", kEncodingUtf, utf8_bytes(), kCorpusInternal},
      {"UTFB", kEncodingUtfB, "\xEF\xBB\xBF" + utf8_bytes(), kCorpusInternal},
      {"UNI", kEncodingUni, "\xFF\xFE" + utf16_bytes(false), kCorpusInternal},
      {"UNIB", kEncodingUniB, utf16_bytes(false), kCorpusInternal},
      {"UNIBE", kEncodingUniBE, "\xFE\xFF" + utf16_bytes(true), kCorpusInternal},
      {"SJISEX", kEncodingSjisEx, kCorpusInternal, kCorpusInternal},
  };
  for (const Case& c : cases) expect_round_trip(c);
}

TEST(RoundTrip, JapaneseEncodings) {
  // Code page 932 text without the emoji line.
  const std::string sjis =
      "日本語テキスト、ｶﾀｶﾅ ﾃﾞｰﾀ\r\n"
      "NEC特殊文字①㈱Ⅲ№\n"
      "IBM拡張文字髙﨑纊\r\n";
  // EUC-JP of the same: katakana after 0x8E, NEC specials in row 13 (0xAD), the IBM extensions
  // 髙 﨑 纊 in the three-byte plane (8F F4 FB, 8F F4 BD, 8F D4 E3).
  const std::string euc =
      "\xC6\xFC\xCB\xDC\xB8\xEC\xA5\xC6\xA5\xAD\xA5\xB9\xA5\xC8\xA1\xA2\x8E\xB6\x8E\xC0\x8E\xB6\x8E\xC5"
      " \x8E\xC3\x8E\xDE\x8E\xB0\x8E\xC0\r\n"
      "NEC\xC6\xC3\xBC\xEC\xCA\xB8\xBB\xFA\xAD\xA1\xAD\xEA\xAD\xB7\xAD\xE2\n"
      "IBM\xB3\xC8\xC4\xA5\xCA\xB8\xBB\xFA\x8F\xF4\xFB\x8F\xF4\xBD\x8F\xD4\xE3\r\n";
  // ISO-2022-JP has no half-width katakana: 日本語テキスト、データ / 全角ＡＢＣ / end.
  const std::string jis =
      "\x1B$BF|K\\8l%F%-%9%H!\"%G!<%?\x1B(B\r\n"
      "\x1B$BA43Q#A#B#C\x1B(B\nend";
  const Case cases[] = {
      {"SJIS", kEncodingSjis, sjis, sjis},
      {"EUC", kEncodingEuc, euc, sjis},
      {"JIS", kEncodingJis, jis, "日本語テキスト、データ\r\n全角ＡＢＣ\nend"},
  };
  for (const Case& c : cases) expect_round_trip(c);
}

TEST(RoundTrip, WesternCarriesEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string internal, back;
  ASSERT_TRUE(decode_bytes(all.data(), all.size(), kEncodingEuro, internal));
  EXPECT_EQ(internal.substr(0, 0x80), all.substr(0, 0x80));
  // é (U+00E9) is not in code page 932: the extension unit 80 41 6D; × (U+00D7) is 81 7E.
  std::string word;
  ASSERT_TRUE(decode_bytes("caf\xE9 \xD7", 6, kEncodingEuro, word));
  EXPECT_EQ(word, "caf\x80\x41\x6D ×");
  ASSERT_TRUE(encode_bytes(internal.data(), internal.size(), kEncodingEuro, false, back));
  EXPECT_EQ(back, all);
}

// Every unit of the basic plane but the surrogates survives UTF-16 → internal → UTF-16, and
// every double-byte code of code page 932 survives internal → UTF-8 → internal as a code of the
// same character (code page 932 has twins, such as the NEC-selected and IBM extensions).
TEST(RoundTrip, WholeBasicPlaneAndCodePage) {
  std::string in, internal, out;
  for (unsigned u = 1; u < 0x10000; ++u) {
    if ((u >= 0xD800 && u <= 0xDFFF) || u == 0xFEFF) continue;  // U+FEFF at the start is a mark
    in = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    ASSERT_TRUE(decode_bytes(in.data(), in.size(), kEncodingUniB, internal));
    ASSERT_TRUE(encode_bytes(internal.data(), internal.size(), kEncodingUniB, false, out));
    ASSERT_EQ(out, in) << std::hex << u;
  }
  const char16_t* to_unit = os::cp932_decode_table();
  for (unsigned code = 0x8140; code <= 0xFCFC; ++code) {
    const char16_t u = to_unit[code];
    if (u == os::kNoUnit) continue;
    in = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    ASSERT_TRUE(encode_bytes(in.data(), in.size(), kEncodingUtf, false, out));
    ASSERT_TRUE(decode_bytes(out.data(), out.size(), kEncodingUtf, internal));
    ASSERT_EQ(internal.size(), 2u) << std::hex << code;
    const unsigned back =
        static_cast<unsigned char>(internal[0]) << 8 | static_cast<unsigned char>(internal[1]);
    ASSERT_EQ(to_unit[back], u) << std::hex << code;
  }
}

}  // namespace
}  // namespace qx
