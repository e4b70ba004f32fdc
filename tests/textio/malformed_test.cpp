// Malformed and unrepresentable input: truncated sequences, invalid UTF-8, lone surrogates, odd
// UTF-16, stray bytes, and characters an encoding cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "textio/decode.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace qx {
namespace {

// U+FFFD as an extension unit, and some other units.
const std::string kFffd = "\xA0\xEE\x75";
// Serves two roles in the tests below. It is the decoder's output for a lone UTF-16 high
// surrogate, and it is encoder input: UNIB writes it back as the bare unit, while UTF-8 replaces
// it.
const std::string kD800 = "\xA0\xB7\xDC";               // a high surrogate
const std::string kEAcute = "\x80\x41\x6D";             // é U+00E9
const std::string kEmoji = "\xA0\xB8\x5D\xA0\xC0\x40";  // 😀 as its surrogate pair

// Builds the string from an explicit length. A literal with embedded zero bytes passed as a plain
// const char* would be cut at its first zero.
std::string bytes(const char* s, size_t n) {
  return std::string(s, n);
}

// When ok is false, decode_bytes is expected to report failure and out is not compared.
struct Case {
  const char* what;
  Id encoding;
  std::string in;
  bool ok;
  std::string out;
};

// Most malformed input is no failure. Each bad sequence becomes kFffd and decoding goes on with
// what follows. A stray UTF-8 continuation byte is dropped instead. A JIS two-byte code cut off at
// the end of input is the only case that fails. A line end inside a JIS pair or run ends the
// two-byte state, so "\r\n\x30\x21" decodes as "0!".
TEST(Malformed, Decoding) {
  const Case cases[] = {
      {"UTF-8 cut short", kEncodingUtf, "a\xE3\x81", true, "a" + kFffd},
      {"UTF-8 bad byte keeps what follows", kEncodingUtf,
       "\xE3\x81"
       "A",
       true, kFffd + "A"},
      {"UTF-8 invalid lead", kEncodingUtf,
       "\xFF"
       "b",
       true, kFffd + "b"},
      {"UTF-8 overlong", kEncodingUtf, "\xC0\x80", true, kFffd},
      {"UTF-8 encoded surrogate", kEncodingUtf, "\xED\xA0\x80", true, kFffd},
      {"UTF-8 past U+10FFFF", kEncodingUtf, "\xF4\x90\x80\x80", true, kFffd},
      {"UTF-8 stray continuation dropped", kEncodingUtf,
       "a\x80"
       "b",
       true, "ab"},
      {"UTF-16 odd length", kEncodingUniB, bytes("A\0B", 3), true, "A" + kFffd},
      {"UTF-16 lone high surrogate", kEncodingUniB,
       bytes("\x00\xD8"
             "A\0",
             4),
       true, kD800 + "A"},
      {"UTF-16 BE odd length", kEncodingUniBE, bytes("\xFE\xFF\0A\0", 5), true, "A" + kFffd},
      {"EUC cut pair", kEncodingEuc, "a\xA4", true, "a" + kFffd},
      {"EUC stray byte keeps the line end", kEncodingEuc, "\xA4\n", true, kFffd + "\n"},
      {"EUC 0x8E without katakana", kEncodingEuc,
       "\x8E"
       "A",
       true, kFffd + "A"},
      {"EUC three-byte cut", kEncodingEuc, "\x8F\xA2", true, kFffd + kFffd},
      {"EUC three-byte unmapped", kEncodingEuc, "\x8F\xA1\xA1", true, kFffd},
      {"EUC three-byte é", kEncodingEuc, "\x8F\xAB\xB1", true, kEAcute},
      {"JIS cut two-byte code", kEncodingJis, "\x1B$B\x30", false, ""},
      {"JIS pair broken by a line end", kEncodingJis, "\x1B$B\x30\n", true, kFffd + "\n"},
      {"JIS line end returns to one byte", kEncodingJis, "\x1B$B\r\n\x30\x21", true, "\r\n0!"},
      {"JIS ESC ( I katakana", kEncodingJis, "\x1B(I\x31\x1B(B\x31", true,
       "\xB1"
       "1"},
      {"JIS SO/SI katakana", kEncodingJis, "\x0E\x31\x0F\x31", true,
       "\xB1"
       "1"},
      {"JIS X 0212", kEncodingJis, "\x1B$(D\x2B\x31\x1B(B", true, kEAcute},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so nothing left from an earlier case can appear in out,
    // whether decode_bytes appends or replaces.
    std::string out;
    const bool ok = decode_bytes(c.in.data(), c.in.size(), c.encoding, out);
    EXPECT_EQ(ok, c.ok) << c.what;
    // Output is only compared after success; these cases say nothing about what a failed decode
    // leaves in out.
    if (ok) {
      EXPECT_EQ(out, c.out) << c.what;
    }
  }
}

// lost counts the characters replaced by '?' or deleted. UTF-8 writes U+FFFD for bad units without
// counting them, so those cases expect 0.
struct EncodeCase {
  const char* what;
  Id encoding;
  std::string in;
  bool ok;
  std::string out;
  size_t lost;
};

// Failure comes only from a lead byte cut off at the end of input (the SJIS, EUC and JIS "cut
// lead" cases). In SJIS, a lead byte followed by a space mid-text is copied unchanged. In EURO, é
// and × survive while あ and the emoji's two units are deleted, giving lost 2, so a surrogate pair
// counts once.
TEST(Malformed, Encoding) {
  const EncodeCase cases[] = {
      {"SJIS: a surrogate pair is one ?", kEncodingSjis, "a" + kEmoji + "b", true, "a?b", 1},
      {"SJIS: the base of a variation sequence stays", kEncodingSjis, "葛\xA0\xBC\x70\xA0\xBE\xB8", true,
       "葛?", 1},
      {"SJIS: cut lead", kEncodingSjis, "a\x82", false, "", 0},
      {"SJIS: a lead without trail mid-text is copied", kEncodingSjis, "\x82 ", true, "\x82 ", 0},
      {"EUC: cut lead", kEncodingEuc, "\x82", false, "", 0},
      {"EUC: stray byte", kEncodingEuc, "\x80 ", true, "? ", 1},
      {"EUC: é in the three-byte plane", kEncodingEuc, kEAcute, true, "\x8F\xAB\xB1", 0},
      {"EUC: emoji", kEncodingEuc, kEmoji, true, "?", 1},
      {"JIS: cut lead", kEncodingJis, "\xE0", false, "", 0},
      {"JIS: katakana become full-width, sound marks joined", kEncodingJis, "ｶﾞﾊﾟｳﾞｱﾞ", true,
       "\x1B$B%,%Q%t%\"!+\x1B(B", 0},
      {"JIS: ? between two-byte runs", kEncodingJis, "あ" + kEmoji + "い", true,
       "\x1B$B$\"\x1B(B?\x1B$B$$\x1B(B", 1},
      {"JIS: IBM extension as its NEC-selected twin", kEncodingJis, "\xFB\xFC", true, "\x1B$B\x7C\x62\x1B(B",
       0},
      {"UTF-8: lone surrogate", kEncodingUtf, kD800 + "A", true,
       "\xEF\xBF\xBD"
       "A",
       0},
      {"UTF-8: undefined code and stray byte", kEncodingUtf, "\x85\x40\xFD", true, "\xEF\xBF\xBD\xEF\xBF\xBD",
       0},
      {"UTF-8: extension unit past 15 bits", kEncodingUtf, "\xA0\xFF\xFF", true, "\xEF\xBF\xBD", 0},
      {"UNIB: lone surrogate kept", kEncodingUniB, kD800 + "A", true,
       bytes("\x00\xD8"
             "A\0",
             4),
       0},
      {"EURO: deleted characters counted", kEncodingEuro, kEAcute + "×あ" + kEmoji + "!", true, "\xE9\xD7!",
       2},
  };
  for (const EncodeCase& c : cases) {
    std::string out;
    // Preset to a value no case expects, so each check proves encode_bytes wrote the count, zero
    // included.
    size_t lost = 99;
    const bool ok = encode_bytes(c.in.data(), c.in.size(), c.encoding, false, out, &lost);
    EXPECT_EQ(ok, c.ok) << c.what;
    // A failed encode has no defined output or count to compare.
    if (!ok) continue;
    EXPECT_EQ(out, c.out) << c.what;
    EXPECT_EQ(lost, c.lost) << c.what;
  }
}

// Encodes one "a" with the no-mark flag off and on. The marked output must be the mark followed by
// exactly the bare output. UTF and UNIB have an empty mark, so their two outputs must be equal.
TEST(Malformed, MarksFollowTheNoMarkFlag) {
  const struct {
    Id encoding;
    const char* with_mark;
    // Needed because the marks are compared by length: zero for encodings that write no mark.
    size_t mark_size;
  } cases[] = {{kEncodingUni, "\xFF\xFE", 2},
               {kEncodingUniBE, "\xFE\xFF", 2},
               {kEncodingUtfB, "\xEF\xBB\xBF", 3},
               {kEncodingUtf, "", 0},
               {kEncodingUniB, "", 0}};
  for (const auto& c : cases) {
    std::string marked, bare;
    ASSERT_TRUE(encode_bytes("a", 1, c.encoding, false, marked));
    ASSERT_TRUE(encode_bytes("a", 1, c.encoding, true, bare));
    // substr with a length of 0 yields "", so the prefix check also holds for encodings without a
    // mark.
    EXPECT_EQ(marked.substr(0, c.mark_size), std::string(c.with_mark, c.mark_size));
    EXPECT_EQ(marked.substr(c.mark_size), bare);
  }
}

}  // namespace
}  // namespace qx
