// The formatter: number conversions against literals and against the C library, identifiers,
// the string conversions, file times, record ids, padding, and where the output goes.
#include "core/format.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <string>

#include "core/format_time.h"

namespace qx {
namespace {

std::string content(Text* t) {
  return t ? std::string(text_contents(t), static_cast<size_t>(text_length(t))) : "<null>";
}

template <class... A>
std::string format(TextArg f, const A&... args) {
  Text* t = text_format(f, args...);
  std::string s = content(t);
  text_release(t);
  return s;
}

template <class T>
std::string c_format(const char* f, T value) {
  char buf[128];
  std::snprintf(buf, sizeof buf, f, value);
  return buf;
}

TEST(Format, NumberConversions) {
  const struct {
    const char* format;
    int value;
    const char* expected;
  } cases[] = {
      {"%d", -42, "-42"},
      {"%ld", 7, "7"},
      {"%u", -1, "4294967295"},
      {"%p", 123, "123"},
      {"%08lX", 6699, "00001A2B"},
      {"%x", 0xBEEF, "beef"},
      {"%X", 0, "0"},
      {"%#x", 255, "0xff"},
      {"%#X", 255, "0xFF"},
      {"%#x", 0, "0x0"},
      {"%xp", 255, "ff"},
      {"%#xp", 255, "ff"},
      {"%zd", 35, "z"},
      {"%zd", 36, "10"},
      {"%zp", 0, "0"},
      {"%zd", -1, "1z141z3"},
      {"%5d", 42, "   42"},
      {"%-5d", 42, "   42"},  // '-' is accepted and ignored
      {"% +d", 42, "42"},
      {"%0d", 7, "7"},
      {"%.5d", 42, "42"},
      {"%05d", -42, "-0042"},  // zero padding after the sign
      {"%#06x", 255, "0x00ff"},
      {"%#6x", 255, "  0xff"},
      {"%.d", 123, "12.3"},
      {"%.d", 120, "12"},
      {"%.d", 7, "0.7"},
      {"%.d", -123, "-12.3"},
      {"%.d", -5, "-0.5"},
      {"%06.d", -123, "-012.3"},
      {"%..d", 1205, "12.05"},
      {"%..d", 1250, "12.5"},
      {"%..d", 1200, "12"},
      {"%..d", 5, "0.05"},
      {"%..d", 100, "1"},
      {"%..d", -1205, "-12.05"},
      {"%.d", INT_MIN, "-214748364.8"},
      {"%D|", 5, "|"},  // without 'I' the argument is consumed and nothing printed
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.format, c.value), c.expected) << c.format << " " << c.value;
  EXPECT_EQ(format("%40d", 1), std::string(39, ' ') + "1");  // widths beyond 32 pad in full
  EXPECT_EQ(format("%*d|%*d", 5, 42, -5, 42), "   42|42");   // a negative '*' width: no padding
}

// Every conversion the C library shares with us, over values and widths, must print alike.
TEST(Format, IntegersAgreeWithTheCLibrary) {
  const int values[] = {0, 1, -1, 9, 42, -42, 255, 4096, 0x7FFF, 123456789, INT_MAX, INT_MIN};
  const char* widths[] = {"", "1", "7", "07", "12", "33", "040"};
  const struct {
    const char* ours;
    const char* c;
    bool nonzero_only;  // "#x" of 0 is 0x0 here, 0 in C
  } conversions[] = {{"d", "d", false}, {"ld", "d", false}, {"u", "u", false}, {"x", "x", false},
                     {"X", "X", false}, {"lX", "X", false}, {"#x", "#x", true}};
  for (const auto& conv : conversions) {
    for (const char* width : widths) {
      for (int v : values) {
        if (conv.nonzero_only && v == 0) continue;
        const bool flag = conv.c[0] == '#';
        const std::string ours = std::string("%") + (flag ? "#" : "") + width + (conv.ours + flag);
        const std::string c = std::string("%") + (flag ? "#" : "") + width + (conv.c + flag);
        EXPECT_EQ(format(ours.c_str(), v), c_format(c.c_str(), v)) << ours << " " << v;
      }
    }
  }
  const int64_t wide[] = {0, -1, INT64_MIN, INT64_MAX, int64_t{1} << 40};
  for (int64_t v : wide) {
    EXPECT_EQ(format("%d", v), c_format("%" PRId64, v));
    EXPECT_EQ(format("%u", static_cast<uint64_t>(v)), c_format("%" PRIu64, static_cast<uint64_t>(v)));
    EXPECT_EQ(format("%020X", static_cast<uint64_t>(v)), c_format("%020" PRIX64, static_cast<uint64_t>(v)));
  }
  // Pointers print in full on every platform: other code parses them back into handles.
  int object = 0;
  EXPECT_EQ(format("%p", &object), c_format("%" PRIuPTR, reinterpret_cast<uintptr_t>(&object)));
}

TEST(Format, Identifiers) {
  const Id fname = QXID("FNAME"), under = QXID("_FNAME");
  const struct {
    const char* format;
    Id id;
    const char* expected;
  } cases[] = {
      {"%ID", fname, "FNAME"},           {"%Id", fname, "Fname"},  {"%id", fname, "fname"},
      {"%ID", under, "_FNAME"},          {"%Id", under, "_fname"}, {"%id", under, "_fname"},
      {"%8ID", fname, "   FNAME"},       {"%8ID|", 0, "|"},  // an empty result is never padded
      {"%id", QXID("WLIST1"), "wlist1"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.format, c.id), c.expected) << c.format;
}

TEST(Format, PlainCharactersAndNewlines) {
  EXPECT_EQ(format("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(format("100%% %/ %q%d", 5), "100% \\ 5");  // an unknown conversion takes no argument
  EXPECT_EQ(format("end %"), "end ");
  EXPECT_EQ(format("\x95\x5C%d\x82\xA0", 1),
            "\x95\x5C"
            "1\x82\xA0");
  // An unknown conversion character that is a lead byte takes its trail byte along.
  EXPECT_EQ(format("%\x82\xA0|"), "|");
}

TEST(Format, StringConversions) {
  Text* t = text_copy("one\ttwo\r\nthree\r\n");
  text_rewind(t);
  text_seek(t, 4);  // on "two"
  const char16_t wide[] = u"日本";
  const struct {
    const char* format;
    FormatArg arg;
    const char* expected;
  } cases[] = {
      {"[%s]", "x\ny\r\nz", "[x\r\ny\r\nz]"},
      {"[%5s]", "ab", "[ab]"},  // no padding for strings
      {"[%s]", t, "[one\ttwo]"},
      {"[%s]", nullptr, "[]"},
      {"[%cs]", "a\tb", "[a]"},
      {"[%cs]", t, "[two]"},
      {"[%ts]", t, "[one\ttwo\r\nthree\r\n]"},
      {"[%ts]", "not a text", "[]"},
      {"[%ws]", wide, "[日本]"},
      {"[%ws]", static_cast<const char16_t*>(nullptr), "[]"},
      {"[%es]", "a b/Z9\x7F~", "[a\\20b\\2FZ9\\7F\\7E]"},
      {"[%es]", "\x95\x5C!", "[\x95\x5C\\21]"},  // a trail byte below 0x80 stays with its character
      {"[%c]", 0x41, "[A]"},
      {"[%c]", 0x82A0, "[\x82\xA0]"},
      {"[%C]", 'a', "[A]"},
      {"[%C]", 0x82A0, "[\x82\xA0]"},
      {"[%c]", '\x82', "[\x82]"},  // a char is a byte, never a sign-extended code
      // An argument of the wrong kind prints nothing.
      {"[%s]", 42, "[]"},
      {"[%ws]", "abc", "[]"},
      {"[%t]", 42, "[]"},
      {"[%m]", "abc", "[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.format, c.arg), c.expected) << c.format;
  EXPECT_EQ(format("[%ns|%d]", "abcdef", 3, 7), "[abc|7]");
  EXPECT_EQ(format("[%ns|%d]", "abcdef", 0, 7), "[|7]");  // both arguments consumed
  EXPECT_EQ(format("[%ns|%d]", t, 3, 7), "[|7]");         // a text handle is not a byte array
  EXPECT_EQ(format("[%ns|%d]", "abcdef", -1, 7), "[|7]");
  text_release(t);
}

TEST(Format, PathMenuLabels) {
  const std::string name24(24, 'n'), folder30 = "C:\\" + std::string(26, 'f') + "\\";
  const struct {
    std::string path, expected;
  } cases[] = {
      {"C:\\dir\\file.txt", "file.txt\aC:\\dir"},
      {"C:\\file.txt", "file.txt\aC:\\"},  // a drive root keeps its backslash
      {"C:/d/x", "x\aC:/d"},
      {"\\\\x", "x\a\\\\"},
      {"file.txt", "file.txt\a"},
      {"C:file.txt", "file.txt\aC:"},
      {"C:\\dir\\表", "表\aC:\\dir"},  // 表 ends in byte 0x5C, which is not a separator here
      {"a&b\\c&d", "c&&d\aa&&b"},
      {"C:\\" + name24, name24 + "\aC:\\"},
      {"C:\\" + name24 + "n", name24 + "...\aC:\\"},
      {"C:\\" + std::string(23, 'n') + "表", std::string(23, 'n') + "...\aC:\\"},  // cut between characters
      {"C:\\" + std::string(13, '&'), std::string(24, '&') + "...\aC:\\"},         // and never inside "&&"
      {folder30 + "x", "x\a" + folder30.substr(0, 29)},
      {folder30.substr(0, 29) + "g\\x", "x\a" + folder30.substr(0, 29) + "g..."},
  };
  for (const auto& c : cases) EXPECT_EQ(format("%ms", c.path.c_str()), c.expected) << c.path;
}

// 2023-11-14 09:43:58 UTC.
constexpr uint64_t kNovember = (1699955038ull + 11644473600ull) * 10000000ull + 1234567;

TEST(Format, FileTimesInEachStyleAndZone) {
  const struct {
    uint64_t time;
    FileTimeStyle style;
    int32_t bias;
    const char* expected;
  } cases[] = {
      {kNovember, FileTimeStyle::kMail, -540, "14 Nov 2023 18:43:58 +0900"},
      {kNovember, FileTimeStyle::kMail, 300, "14 Nov 2023 04:43:58 -0500"},
      {kNovember, FileTimeStyle::kMail, -330, "14 Nov 2023 15:13:58 +0530"},
      {kNovember, FileTimeStyle::kMail, 0, "14 Nov 2023 09:43:58 +0000"},
      {kNovember, FileTimeStyle::kUtc, -540, "14 Nov 2023 09:43:58"},
      {kNovember, FileTimeStyle::kNumeric, -540, "2023/11/14 18:43:58"},
      {kNovember, FileTimeStyle::kNumeric, 600, "2023/11/13 23:43:58"},
      {0, FileTimeStyle::kUtc, 0, "01 Jan 1601 00:00:00"},
      {0, FileTimeStyle::kMail, 60, "31 Dec 1600 23:00:00 -0100"},
      {(1709208000ull + 11644473600ull) * 10000000ull, FileTimeStyle::kNumeric, 0, "2024/02/29 12:00:00"},
      {~0ull, FileTimeStyle::kNumeric, 0, "60056/05/28 05:36:10"},
  };
  for (const auto& c : cases) {
    char area[40];
    EXPECT_EQ(std::string(area, format_file_time(area, c.time, c.style, c.bias)), c.expected);
  }
}

// "%t" prints the local time and the zone it was shifted by; read back, they give the UTC time.
TEST(Format, MailTimeIsConsistentWithItsZone) {
  EXPECT_EQ(format("%gt", &kNovember), "14 Nov 2023 09:43:58");
  int day = 0, year = 0, hour = 0, minute = 0, second = 0, zone = 0;
  char month[4] = {}, sign = 0;
  const std::string t = format("%t", &kNovember);
  ASSERT_EQ(std::sscanf(t.c_str(), "%2d %3s %4d %2d:%2d:%2d %c%4d", &day, month, &year, &hour, &minute,
                        &second, &sign, &zone),
            8)
      << t;
  const int offset = (sign == '+' ? 1 : -1) * (zone / 100 * 60 + zone % 100);
  const int utc_minutes = ((day - 14) * 24 + hour) * 60 + minute - offset;
  EXPECT_EQ(utc_minutes, 9 * 60 + 43) << t;
  EXPECT_EQ(second, 58);
  const std::string y = format("%yt", &kNovember);
  EXPECT_EQ(y.substr(11), t.substr(12, 8)) << y;
  EXPECT_EQ(format("[%t]", static_cast<const uint64_t*>(nullptr)), "[]");
}

TEST(Format, RecordIds) {
  const uint32_t id[4] = {1, 35, 36, 0xFFFFFFFF};
  EXPECT_EQ(format("%m", id), "<1-z-10-1z141z3>");
  EXPECT_EQ(format("[%m]", static_cast<const uint32_t*>(nullptr)), "[]");
}

// Output past the formatter's stack buffer, and conversions done through the text functions,
// land in order.
TEST(Format, LongOutputKeepsItsOrder) {
  const std::string long_string(1500, 's');
  const std::string got = format("%s|%c|%600d|%ws|end\n", long_string.c_str(), 'C', 7, u"x");
  EXPECT_EQ(got, long_string + "|C|" + std::string(599, ' ') + "7|x|end\r\n");
}

TEST(Format, FormatFromATextIsItsCurrentLine) {
  Text* f = text_copy("first %d\r\nsecond %d\r\n");
  text_rewind(f);
  text_next_line(f);
  EXPECT_EQ(format(f, 2), "second 2");
  text_release(f);
  Text* made = text_format("a\nb");
  EXPECT_EQ(text_pos(made), 0);  // a new output text starts with its cursor at the start
  text_release(made);
}

// Reading an argument text may move its gap; when that text also holds the format, the format
// must not move under the formatter.
TEST(Format, FormatTextThatIsAlsoAnArgument) {
  const std::string line = "<%ts|%s>" + std::string(600, 'y');  // longer than the gap
  Text* t = text_copy(("first\r\n" + line).c_str());
  text_set_pos(t, 2);
  text_insert(t, "x", kInsertLength | 1);  // the gap now lies before the format's line
  text_next_line(t);
  EXPECT_EQ(format(t, t, t), "<fixrst\r\n" + line + "|" + line + ">" + std::string(600, 'y'));
  text_release(t);
}

TEST(Print, InsertsAtTheCursorAndMovesPastOrStays) {
  Text* t = text_copy("[]");
  text_set_pos(t, 1);
  EXPECT_EQ(text_print(t, "%d-%s", 12, "ab"), 5);
  EXPECT_EQ(text_pos(t), 6);
  EXPECT_EQ(text_print_at(t, "%ID", QXID("OK")), 2);
  EXPECT_EQ(text_pos(t), 6);
  EXPECT_EQ(content(t), "[12-abOK]");
  text_set_pos(t, 0);
  EXPECT_EQ(text_print_ID(t, QXID("ID")) + text_print_id(t, QXID("X")) + text_print_int(t, -3), 5);
  EXPECT_EQ(content(t), "IDx-3[12-abOK]");
  EXPECT_EQ(text_print(t, ""), 0);
  t->lock_bits = 1;  // a locked text refuses the output whole
  EXPECT_EQ(text_print(t, "%s", std::string(2000, 'x').c_str()), 0);
  t->lock_bits = 0;
  EXPECT_EQ(content(t), "IDx-3[12-abOK]");
  EXPECT_EQ(text_print(nullptr, "x"), 0);
  // Output long enough to spill goes in as one piece too.
  text_to_end(t);
  EXPECT_EQ(text_print(t, "%1000d", 1), 1000);
  EXPECT_EQ(text_length(t), 1014);
  text_release(t);
}

TEST(FormatToBuffer, CopiesWholeCharactersAndAlwaysEndsInNul) {
  char buf[5];
  EXPECT_STREQ(format_to_buffer(buf, "%d", 1234), "1234");
  EXPECT_STREQ(format_to_buffer(buf, "%d", 12345), "1234");
  EXPECT_STREQ(format_to_buffer(buf, "ab%s", "表"), "ab表");
  EXPECT_STREQ(format_to_buffer(buf, "abc%s", "表"), "abc");  // 表 does not fit whole
  EXPECT_STREQ(format_to_buffer(buf, "a\nbcd"), "a\r\nb");
  EXPECT_STREQ(format_to_buffer(buf, "abc\nd"), "abc");  // nor does CR LF
  char big[700];
  EXPECT_EQ(std::string(format_to_buffer(big, sizeof big, "%650d", 1)).size(), 650u);
  char none[1] = {'x'};
  EXPECT_STREQ(format_to_buffer(none, "abc"), "");
}

}  // namespace
}  // namespace qx
