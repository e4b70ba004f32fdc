// Encoding detection verdicts for small files built to reach each branch of the classification.
#include "textio/detect.h"

#include <gtest/gtest.h>

#include <string>

#include "textio/encoding.h"

namespace qx {
namespace {

// Builds the long inputs for the threshold cases at the end, where one more three-byte sequence
// changes the verdict.
std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// bytes is a std::string so that it can hold NULs, which is why those cases give explicit lengths;
// expected is the encoding id, and 0 stands for empty or undecided input.
struct Case {
  const char* what;
  std::string bytes;
  Id expected;
};

TEST(DetectEncoding, Verdicts) {
  // Cases come in groups: byte-order marks and UTF-16 guesses, escape sequences, the byte-pair
  // rules, UTF-8 and Western text, then the end-of-scan marker and the count limit. Each label
  // names the rule its bytes are built to reach.
  const Case cases[] = {
      {"empty", "", 0},
      {"UTF-16 LE mark",
       std::string("\xFF\xFE"
                   "A\0",
                   4),
       kEncodingUni},
      {"UTF-16 BE mark", std::string("\xFE\xFF\0A", 4), kEncodingUniBE},
      {"UTF-16 LE line feed", std::string("A\0\n\0", 4), kEncodingUniB},
      // 上 (U+4E0A) puts a 0x0A byte before the real line feed.
      {"UTF-16 LE, U+xx0A first", std::string("\x0A\x4E\x0A\x00", 4), kEncodingUniB},
      {"BOM-less UTF-16 BE is not LE", std::string("\0a\0\n\0b", 6), kEncodingAscii},
      {"odd length is never UTF-16", std::string("A\0\n\0B", 5), kEncodingAscii},
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "abc",
       kEncodingUtfB},
      {"UTF-8 mark alone is too short", "\xEF\xBB", 0},
      {"ASCII", "hello\r\nworld\n", kEncodingAscii},
      {"JIS ESC $ B", "ab\x1B$Bxyz", kEncodingJis},
      {"JIS ESC $ @", "\x1B$@", kEncodingJis},
      {"ESC $ A is no JIS", "\x1B$A", kEncodingAscii},
      {"JIS escape after undecided pairs", "\xA4\xA2\x1B$B", kEncodingJis},
      {"Shift-JIS lead 0x82", "\x82\xA0", kEncodingSjis},
      {"0x8E + 0x40", "\x8E\x40", kEncodingSjis},
      {"0x8E + katakana byte is undecided", "\x8E\xB1", 0},
      {"katakana + ASCII",
       "\xB1"
       "A",
       kEncodingSjis},
      {"katakana at the end reads the NUL after it", "a\xB1", kEncodingSjis},
      {"two katakana-range bytes", "\xA4\xA2\xA4\xA4", 0},
      {"0xA1-0xDF + 0xF0", "\xA4\xF0", kEncodingEuc},
      {"run decided by 0x81", "\xB1\xE0\x41\x81", kEncodingSjis},
      {"run decided by 0xFD", "\xB1\xE0\xA1\xFD", kEncodingEuc},
      {"run ended by a blank", "\xB1\xE0\xA1 x", 0},
      {"0xE9 + letter",
       "\xE9"
       "A",
       kEncodingSjis},
      {"0xE0-0xEF + 0xFE", "\xE9\xFE", kEncodingEuc},
      {"0xE0-0xEF + 0xA1", "\xE9\xA1", 0},
      {"0xF5", "\xF5\xA1", kEncodingEuc},
      {"UTF-8 あ", "\xE3\x81\x82", kEncodingUtf},
      {"UTF-8 two-byte é", "caf\xC3\xA9", kEncodingUtf},
      {"UTF-8 emoji alone", "\xF0\x9F\x98\x80", kEncodingUtf},
      {"UTF-8 cut short", "\xE3\x81", kEncodingSjis},
      {"Western 0xE9 + blank", "\xE9 ", kEncodingEuro},
      {"Western line", "caf\xE9\r\n", kEncodingEuro},
      {"a low high byte within 256 bytes is no Western", "caf\xE9 x\xA9", kEncodingSjis},
      {"0x1A ends the scan", "abc\x1A\x82\xA0", kEncodingAscii},
      {"100 three-byte sequences settle UTF-8", repeat("\xE3\x81\x82", 100) + "\xFF", kEncodingUtf},
      {"99 do not", repeat("\xE3\x81\x82", 99) + "\xFF", kEncodingSjis},
  };
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT, so every case still runs after one fails, and the label shows
    // which verdict went wrong.
    EXPECT_EQ(detect_encoding(c.bytes.data(), c.bytes.size()), c.expected) << c.what;
  }
}

TEST(DetectEncoding, CharsetNames) {
  EXPECT_STREQ(charset_name(kEncodingSjis), "Shift-JIS");
  EXPECT_STREQ(charset_name(kEncodingSjisEx), "Shift-JISex");
  EXPECT_STREQ(charset_name(kEncodingJis), "ISO-2022-JP");
  EXPECT_STREQ(charset_name(kEncodingUtf), "utf-8");
  // The marked UTF-8 variant and the undecided 0 both give an empty name, while unmarked UTF-8
  // gives utf-8.
  EXPECT_STREQ(charset_name(kEncodingUtfB), "");
  EXPECT_STREQ(charset_name(0), "");
}

}  // namespace
}  // namespace qx
