// Reading texts and plain strings alike: lines, fields, the cursor's moves, whole contents,
// line counts and records, including reads that fall across the buffer's gap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/text.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;
using testing::field_of;
using testing::line_of;

// A plain string is not a text handle, so line_of returns it whole, CR LF included, while field_of
// still stops at the first tab or line end. A null argument gives a null pointer, which the
// helpers show as "<null>".
TEST(TextLine, PlainStringsAreOneLine) {
  EXPECT_EQ(line_of("ab\r\ncd"), "ab\r\ncd");
  EXPECT_EQ(field_of("a\tb"), "a");
  EXPECT_EQ(field_of("ab\r\ncd"), "ab");
  EXPECT_EQ(line_of(nullptr), "<null>");
  EXPECT_EQ(field_of(nullptr), "<null>");
}

// text_append turns each "\n" into CR LF, so the content is "one\r\nabc\r\nlast" (14 bytes). The
// CR at 3 and the LF at 4 belong to "one", the CR at 8 belongs to "abc", and the end position 14
// belongs to "last".
TEST(TextLine, TheLineAroundTheCursorWithoutItsEnd) {
  Text* t = text_new();
  text_append(t, "one\nabc\r\nlast");
  struct Case {
    intptr_t pos;
    const char* line;
  };
  const Case cases[] = {{0, "one"}, {3, "one"},   {4, "one"},  {5, "abc"},
                        {8, "abc"}, {10, "last"}, {14, "last"}};
  for (const Case& c : cases) {
    text_set_pos(t, c.pos);
    EXPECT_EQ(line_of(t), c.line) << c.pos;
  }
  // The loop left the cursor at 14. With kTextContiguous set, line ends no longer split anything,
  // and the whole content comes back as one line.
  t->flags |= kTextContiguous;
  EXPECT_EQ(line_of(t), "one\r\nabc\r\nlast");
  text_release(t);
}

TEST(TextLine, ALineSplitByTheGapIsHandedOutWhole) {
  Text* t = text_new();
  text_append(t, "first\nsecond line\nthird");
  // "first\r\n" takes seven bytes, so position 9 falls after "se" in "second line".
  text_set_pos(t, 9);
  text_insert(t, "-", 0);  // the gap now sits inside "second line"
  EXPECT_EQ(line_of(t), "se-cond line");
  // text_insert with 0 leaves the cursor before the inserted bytes. After this insertion the
  // cursor sits on "|" at 8, and text_current can read 14 bytes straight through to the CR LF.
  text_set_pos(t, 8);
  text_insert(t, "|", 0);
  EXPECT_EQ(std::string(text_current(t), 14), "|e-cond line\r\n") << "the rest of the line reads on";
  EXPECT_EQ(content(t), "first\r\ns|e-cond line\r\nthird");
  text_release(t);
}

// In "a\tbc\td\r\nx" a tab belongs to the field before it: 1 gives "a" and 4 gives "bc". The CR at
// 6 belongs to "d".
TEST(TextField, TheFieldAroundTheCursor) {
  Text* t = text_new();
  text_append(t, "a\tbc\td\r\nx");
  struct Case {
    intptr_t pos;
    const char* field;
  };
  const Case cases[] = {{0, "a"}, {1, "a"}, {2, "bc"}, {3, "bc"}, {4, "bc"}, {5, "d"}, {6, "d"}, {8, "x"}};
  for (const Case& c : cases) {
    text_set_pos(t, c.pos);
    EXPECT_EQ(field_of(t), c.field) << c.pos;
  }
  text_set_pos(t, 2);
  // text_dup_string returns a separate allocation holding the current field, which must go back
  // through text_free_string. A plain string gives its first field, as in "p\tq" → "p".
  char* dup = text_dup_string(t);
  EXPECT_STREQ(dup, "bc");
  text_free_string(dup);
  dup = text_dup_string("p\tq");
  EXPECT_STREQ(dup, "p");
  text_free_string(dup);
  text_release(t);
}

// The bytes are a0 b1 CR2 LF3, a two-byte character at 4–5, c6, CR7 LF8, CR9 LF10, z11 and the end
// at 12. The steps trace 0→4→6→7→9→11, then to 12 when the last line refuses. Going back, 12→9→4,
// and after seek(+1) to 5, line_start returns to 4.
TEST(TextCursor, MovesByLinesAndCharacters) {
  Text* t = text_new();
  text_append(t,
              "ab\n\x82\xA0"
              "c\n\nz");  // ab / あc / (empty) / z
  text_rewind(t);
  EXPECT_TRUE(text_next_line(t));
  EXPECT_EQ(text_pos(t), 4);
  EXPECT_TRUE(text_next_char(t));
  EXPECT_EQ(text_pos(t), 6) << "あ is one character of two bytes";
  EXPECT_TRUE(text_next_char(t));
  EXPECT_TRUE(text_next_char(t));
  EXPECT_EQ(text_pos(t), 9) << "CR LF is one character";
  EXPECT_TRUE(text_next_line(t));
  EXPECT_EQ(text_pos(t), 11);
  EXPECT_FALSE(text_next_line(t)) << "z is the last line";
  EXPECT_EQ(text_pos(t), 12);
  EXPECT_TRUE(text_at_end(t));
  EXPECT_FALSE(text_next_char(t));
  EXPECT_TRUE(text_prev_line(t));
  EXPECT_EQ(text_pos(t), 9);
  EXPECT_TRUE(text_prev_line(t));
  EXPECT_EQ(text_pos(t), 4);
  text_seek(t, 1);
  EXPECT_TRUE(text_line_start(t));
  EXPECT_EQ(text_pos(t), 4);
  EXPECT_TRUE(text_prev_line(t));
  EXPECT_FALSE(text_prev_line(t));
  EXPECT_EQ(text_pos(t), 0);
  text_release(t);
}

// text_seek moves relative to the cursor. From 2 in "abcd", +3 and -3 would land on 5 and -1, so
// both fail and leave the cursor at 2. +2 reaches the end, 4. text_to_end succeeds even when the
// cursor is already there.
TEST(TextCursor, TargetsBeyondTheContentFailWithoutMoving) {
  Text* t = text_copy("abcd");
  text_set_pos(t, 2);
  EXPECT_FALSE(text_set_pos(t, 5));
  EXPECT_FALSE(text_set_pos(t, -1));
  EXPECT_FALSE(text_seek(t, 3));
  EXPECT_FALSE(text_seek(t, -3));
  EXPECT_EQ(text_pos(t), 2);
  EXPECT_TRUE(text_seek(t, 2));
  EXPECT_TRUE(text_at_end(t));
  EXPECT_TRUE(text_to_end(t));
  text_release(t);

  EXPECT_FALSE(text_set_pos(nullptr, 0));
  EXPECT_FALSE(text_next_line(nullptr));
  EXPECT_TRUE(text_at_end(nullptr));
  EXPECT_EQ(text_pos(nullptr), -1);
  EXPECT_EQ(text_current(nullptr), nullptr);
}

// With width 3, "aaabbbcc" holds records at 0, 3 and 6, and the short "cc" counts as a line.
// text_record is 1-based and gives null for record 0 and for an incomplete record.
TEST(TextCursor, RecordModeStepsByRecords) {
  Text* t = text_new();
  text_set_record_width(t, 3);
  text_append_bytes(t, "aaabbbcc", 8);
  text_set_pos(t, 4);
  EXPECT_EQ(line_of(t), "bbb");
  EXPECT_TRUE(text_next_line(t));
  EXPECT_EQ(text_pos(t), 6);
  EXPECT_EQ(line_of(t), "cc");
  EXPECT_TRUE(text_prev_line(t));
  EXPECT_EQ(text_pos(t), 3);
  EXPECT_EQ(text_line_count(t), 3);
  EXPECT_EQ(std::string(text_record(t, 2), 3), "bbb");
  EXPECT_EQ(text_record(t, 3), nullptr) << "an incomplete record";
  EXPECT_EQ(text_record(t, 0), nullptr);
  text_release(t);
}

// Inserting at 2 leaves the gap inside the buffer. text_contents closes it, so the eight bytes are
// contiguous and followed by NULs at p[8] and p[9].
TEST(TextContents, IsOneStringEndedByTwoNuls) {
  Text* t = text_new();
  text_append(t, "abcdef");
  text_set_pos(t, 2);
  text_insert(t, "XY", 0);
  const char* p = text_contents(t);
  EXPECT_EQ(std::string(p, 9), std::string("abXYcdef\0", 9));
  EXPECT_EQ(p[9], 0);
  EXPECT_EQ(text_pos(t), 2) << "moving the gap keeps the cursor";
  EXPECT_STREQ(text_contents(nullptr), "");
  text_release(t);
}

// A final line end adds no line, but each line end before it closes one, so "\n\n" is two empty
// lines.
TEST(TextLineCount, CountsLinesRecordsOrTheIndex) {
  struct Case {
    const char* content;
    intptr_t lines;
  };
  const Case cases[] = {{"", 0}, {"a", 1}, {"a\n", 1}, {"a\nb", 2}, {"\n\n", 2}, {"a\n\nb\n", 3}};
  for (const Case& c : cases) {
    Text* t = text_new();
    text_append(t, c.content);
    EXPECT_EQ(text_line_count(t), c.lines) << c.content;
    text_release(t);
  }
  Text* t = text_new();
  text_append(t, "a\nb\nc");
  Text* index = text_new();
  text_set_record_width(index, 4);
  text_append_bytes(index, "\0\0\0\0\3\0\0\0", 8);
  // With line_index set, the index's two 4-byte records give the count and the records, not the
  // three lines of the content. text_release(t) also releases the index, which was never given a
  // reference of its own.
  t->line_index = index;
  EXPECT_EQ(text_line_count(t), 2) << "the index decides";
  EXPECT_EQ(text_record(t, 2)[0], 3);
  EXPECT_EQ(text_record(t, 3), nullptr);
  text_release(t);
  EXPECT_FALSE(is_text(index));
}

}  // namespace
}  // namespace qx
