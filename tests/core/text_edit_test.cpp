// Changing texts: every insertion form, deletion, growth of the buffer, locks, observers and
// change counting, and running out of memory.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/text.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;
using testing::FailAllocations;

TEST(TextAppend, PlainStringsGetCrLfLineEnds) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only a LF without a CR before it becomes CRLF. An existing CRLF, a lone CR and "a\r\r\n" stay
  // as they are. The return value counts bytes after conversion, so "x\ny" gives 4.
  const Case cases[] = {
      {"x\ny", "x\r\ny"},     {"x\r\ny", "x\r\ny"}, {"\n", "\r\n"},   {"\n\n", "\r\n\r\n"},
      {"a\r\r\n", "a\r\r\n"}, {"\r", "\r"},         {"x\n", "x\r\n"}, {"", ""},
  };
  for (const Case& c : cases) {
    Text* t = text_new();
    EXPECT_EQ(text_append(t, c.in), static_cast<intptr_t>(std::strlen(c.out))) << c.in;
    EXPECT_EQ(content(t), c.out);
    EXPECT_EQ(text_pos(t), text_length(t)) << "append moves past";
    text_release(t);
  }
}

TEST(TextAppend, ATextSourceGivesItsCurrentLineWithoutLineEnd) {
  Text* src = text_new();
  text_append(src, "first\nsecond\n");
  // Position 8 falls inside "second", because "first\r\n" takes 7 bytes. A text source yields the
  // whole line around its cursor, not just the bytes from the cursor onward.
  text_set_pos(src, 8);
  Text* t = text_new();
  EXPECT_EQ(text_append(t, src), 6);
  EXPECT_EQ(content(t), "second");
  // Unlike text_append with a text source, this copies the whole content: 5 + 2 + 6 + 2 = 15
  // bytes.
  EXPECT_EQ(text_append_text(t, src), 15);
  EXPECT_EQ(content(t), "secondfirst\r\nsecond\r\n");
  text_release(t);
  text_release(src);
}

TEST(TextInsert, FlagsSelectSourceConversionAndLineEnd) {
  Text* src = text_new();
  // After the append the source's cursor is at its end, 3. Its current line is therefore "b",
  // which is what the "text line" case inserts.
  text_append_bytes(src, "a\nb", 3);  // kept unconverted
  struct Case {
    const char* what;
    const void* source;
    uint32_t flags;
    const char* out;
  };
  const Case cases[] = {
      {"string, as is", "x\ny", 0, "x\ny"},
      {"string, converted", "x\ny", kInsertNewlines, "x\r\ny"},
      {"string plus line end", "x", kInsertAddNewline, "x\r\n"},
      {"counted bytes", "x\ny\0z", kInsertLength | 5, "x\ny\0z"},
      {"counted, converted", "x\ny", kInsertLength | kInsertNewlines | 3, "x\r\ny"},
      {"whole text, never converted", src, kInsertText | kInsertNewlines, "a\nb"},
      {"text line", src, kInsertNewlines, "b"},
      {"whole text plus line end", src, kInsertText | kInsertAddNewline, "a\nb\r\n"},
  };
  for (const Case& c : cases) {
    Text* t = text_new();
    text_append(t, "[]");
    text_set_pos(t, 1);
    // The counted case contains a NUL byte, so strlen would stop at 3. Its expected length is
    // taken from the count of 5 instead.
    const std::string out(c.out, c.out[0] == 'x' && c.flags == (kInsertLength | 5) ? 5 : std::strlen(c.out));
    EXPECT_EQ(text_insert(t, c.source, c.flags), static_cast<intptr_t>(out.size())) << c.what;
    EXPECT_EQ(content(t), "[" + out + "]") << c.what;
    EXPECT_EQ(text_pos(t), 1) << c.what << ": the cursor stands at the start of the insertion";
    text_release(t);
  }
  text_release(src);
}

TEST(TextInsert, BytesComeFromTheCursorOfATextSource) {
  Text* src = text_copy("0123456789");
  text_set_pos(src, 4);
  Text* t = text_new();
  // A text source passed with a count supplies that many bytes starting at its cursor, here "456".
  EXPECT_EQ(text_append_bytes(t, src, 3), 3);
  EXPECT_EQ(text_insert_bytes(t, "ab", 2), 2);
  EXPECT_EQ(content(t), "456ab");
  EXPECT_EQ(text_pos(t), 3);
  // Asking for more bytes than remain inserts nothing at all rather than a shorter piece.
  EXPECT_EQ(text_append_bytes(t, src, 7), 0) << "only 6 bytes follow the source's cursor";
  EXPECT_EQ(text_append_bytes(t, "x", 0), 0);
  text_release(t);
  text_release(src);
}

TEST(TextInsert, FieldsNewlinesAndItsOwnContentAsSource) {
  Text* t = text_new();
  text_append(t, "ab\tcd");
  // With the cursor at 4, the tab-delimited field around it is "cd". Appending inserts it at the
  // cursor: "ab\tc" + "cd" + "d".
  text_set_pos(t, 4);
  EXPECT_EQ(text_append_field(t, t), 2);
  EXPECT_EQ(content(t), "ab\tccdd");
  text_set_pos(t, 0);
  EXPECT_EQ(text_insert(t, t, kInsertText), 7) << "a text inserted into itself";
  EXPECT_EQ(content(t), "ab\tccddab\tccdd");
  // text_line points into the buffer that grows during this append. Doubling the 14 bytes to 28
  // shows the source is read correctly even so, and the cursor ends past the insertion at 14.
  EXPECT_EQ(text_append(t, text_line(t)), 14) << "a pointer into its own buffer";
  EXPECT_EQ(content(t), "ab\tccddab\tccddab\tccddab\tccdd");
  EXPECT_EQ(text_pos(t), 14);
  EXPECT_EQ(text_append_newline(t), 2);
  // From a plain string, only the part before the first tab is inserted, here the one byte "x".
  EXPECT_EQ(text_append_field(t, "x\ty"), 1);
  EXPECT_EQ(content(t), "ab\tccddab\tccdd\r\nxab\tccddab\tccdd");
  text_release(t);
}

TEST(TextAppendChar, CodesBecomeTheirBytes) {
  struct Case {
    uint32_t code;
    std::string bytes;
  };
  // Each code is written as its nonzero bytes from high to low, so 0x41 takes 1 byte and 0x804041
  // takes 3. The surrogate-pair code becomes two 3-byte units.
  const Case cases[] = {
      {0x41, "A"},
      {0x82A0, "\x82\xA0"},
      {0x0D0A, "\r\n"},
      {0x804041, "\x80\x40\x41"},
      {0xD842DF9F, std::string("\xA0\xB8\x62\xA0\xC2\x67")},  // U+20B9F as two units
  };
  for (const Case& c : cases) {
    Text* t = text_new();
    EXPECT_EQ(text_append_char(t, c.code), static_cast<intptr_t>(c.bytes.size())) << std::hex << c.code;
    EXPECT_EQ(content(t), c.bytes);
    // text_char_code must read the first character back as the same code, so writing and reading
    // undo each other in every case.
    EXPECT_EQ(text_char_code(text_contents(t)), c.code) << "the code reads back";
    text_release(t);
  }
}

TEST(TextAppendWide, UnitsBecomeCodePageBytesOrExtensionUnits) {
  struct Case {
    const char* what;
    std::u16string in;
    std::string out;
  };
  // Units the code page lacks become 3-byte sequences: one per lone surrogate, two per surrogate
  // pair. Unlike text_append, LF is kept as it is.
  const Case cases[] = {
      {"ASCII and kana", u"Aあ", "A\x82\xA0"},
      {"half-width katakana", u"\uFF71", "\xB1"},
      {"a unit below 0x8000 the code page lacks", u"\u00E9", "\x80\x41\x6D"},
      {"a unit above 0x8000 the code page lacks", u"\uAC00", std::string("\xA0\x7B\xEC")},
      {"a surrogate pair", u"\U00020B9F", std::string("\xA0\xB8\x62\xA0\xC2\x67")},
      {"a lone high surrogate", u"\xD842", "\xA0\xB8\x62"},
      {"LF is not converted", u"a\nb", "a\nb"},
  };
  for (const Case& c : cases) {
    Text* t = text_new();
    EXPECT_EQ(text_append_wide(t, c.in.c_str()), static_cast<intptr_t>(c.out.size())) << c.what;
    EXPECT_EQ(content(t), c.out) << c.what;
    text_release(t);
  }
  Text* t = text_new();
  // The count limits how many units are read. A null source appends nothing.
  EXPECT_EQ(text_append_wide(t, u"abc", 2), 2);
  EXPECT_EQ(text_append_wide(t, nullptr), 0);
  EXPECT_EQ(content(t), "ab");
  text_release(t);
}

// A text with the given buffer and growth settings, filled to its capacity.
Text* full_text(intptr_t capacity, intptr_t step, int record_width = 0) {
  Text* t = text_new();
  text_set_record_width(t, record_width);
  text_reset_buffer(t, capacity, step);
  const intptr_t w = record_width >= 2 ? record_width : 1;
  const std::string fill(static_cast<size_t>(capacity * w), 'f');
  text_append_bytes(t, fill.c_str(), capacity * w);
  return t;
}

TEST(TextGrowth, CapacityFollowsTheGrowthRules) {
  struct Case {
    const char* what;
    intptr_t capacity, step;
    int width;
    intptr_t insert, grown;
  };
  // The default step is 8192 up to a capacity of 500,000. Beyond that the step is the largest of
  // 250,000, a tenth of the capacity and the text's own step. For example, 5,000,001 needed bytes
  // grow by 500,000. In record mode, 15 needed bytes plus 8192 gives 8207; 8207 / 3 = 2735, plus 1
  // is 2736 records, times 3 is 8208.
  const Case cases[] = {
      {"small text, one more byte", 250, 0, 0, 1, 251 + 8192},
      {"own step", 100, 30, 0, 5, 105 + 30},
      {"at 500,000 the step stays", 500000, 0, 0, 1, 500001 + 8192},
      {"beyond: at least 250,000", 600000, 0, 0, 1, 600001 + 250000},
      {"beyond: a tenth of the capacity", 5000000, 0, 0, 1, 5000001 + 500000},
      {"beyond: a larger own step", 600000, 300000, 0, 1, 600001 + 300000},
      {"records of 3", 4, 0, 3, 3, 3 * ((15 + 8192) / 3 + 1)},
      {"records of 3, own step", 4, 2, 3, 3, 3 * ((15 + 6) / 3 + 1)},
  };
  for (const Case& c : cases) {
    Text* t = full_text(c.capacity, c.step, c.width);
    const std::string more(static_cast<size_t>(c.insert), 'm');
    ASSERT_EQ(text_append_bytes(t, more.c_str(), c.insert), c.insert) << c.what;
    EXPECT_EQ(t->capacity, c.grown) << c.what;
    text_release(t);
  }
}

TEST(TextGrowth, AnEmptyTextTakesItsInitialSize) {
  Text* t = text_new();
  // Clearing frees the buffer, so the first append allocates from nothing: 3 needed bytes plus the
  // 8192 step.
  text_clear(t);
  EXPECT_EQ(t->buf, nullptr);
  EXPECT_EQ(text_append(t, "abc"), 3);
  EXPECT_EQ(t->capacity, 3 + 8192);

  // The reset size of 2 replaces the step for the next allocation, giving 3 + 2.
  text_reset_buffer(t, 2, 0);
  text_append(t, "abc");
  EXPECT_EQ(t->capacity, 3 + 2) << "its own initial size";
  text_release(t);

  Text* r = text_new();
  text_set_record_width(r, 5);
  text_append_bytes(r, "12345", 5);
  // Width 5 rounds the step to whole records: 8192 / 5 = 1638, plus 1 is 1639 records, giving 5 +
  // 8195 = 8200.
  EXPECT_EQ(r->capacity, 5 + 5 * (8192 / 5 + 1));
  text_release(r);
}

TEST(TextGrowth, OutOfMemoryLeavesTheContentUnchanged) {
  for (bool at_end : {true, false}) {
    Text* t = full_text(250, 0);
    // The same failure checks run once at the end and once in the middle of the content.
    text_set_pos(t, at_end ? 250 : 100);
    const std::string before = content(t);
    text_set_pos(t, at_end ? 250 : 100);
    {
      // While this guard is in scope, each change form must return 0, set kTextOutOfMemory and
      // keep the content and change count from after the fill.
      FailAllocations fail(1000);
      EXPECT_EQ(text_append(t, "more"), 0);
      EXPECT_EQ(text_append_wide(t, u"more"), 0);
      EXPECT_EQ(text_append_char(t, 'm'), 0);
    }
    EXPECT_TRUE(t->flags & kTextOutOfMemory);
    EXPECT_EQ(content(t), before);
    EXPECT_EQ(t->change_count, 1u) << "only the fill counted";
    text_release(t);
  }
}

TEST(TextEdit, RandomEditsMatchAPlainString) {
  // The fixed seed makes every run replay the same edits. Each step compares cursor and length
  // against a std::string model.
  std::mt19937 rng(12345);
  Text* t = text_new();
  std::string model;
  size_t cur = 0;
  for (int step = 0; step < 20000; ++step) {
    const int op = static_cast<int>(rng() % 4);
    if (op == 0) {
      cur = rng() % (model.size() + 1);
      ASSERT_TRUE(text_set_pos(t, static_cast<intptr_t>(cur)));
    } else if (op == 1 || model.size() < 50) {
      const std::string piece(1 + rng() % 40, static_cast<char>('a' + rng() % 26));
      ASSERT_EQ(text_insert_bytes(t, piece.c_str(), static_cast<intptr_t>(piece.size())),
                static_cast<intptr_t>(piece.size()));
      model.insert(cur, piece);
    } else if (op == 2) {
      const size_t n = 1 + rng() % 30;
      // A delete runs only when the whole range fits, because a partial range would remove nothing
      // and the model would drift.
      if (cur + n <= model.size()) {
        ASSERT_EQ(text_delete(t, static_cast<intptr_t>(n)), static_cast<intptr_t>(n));
        model.erase(cur, n);
      }
    } else {
      // At the end of the content the comparison covers zero bytes, so reading the current byte is
      // checked only where a byte exists.
      ASSERT_EQ(std::string(text_current(t), std::min<size_t>(1, model.size() - cur)), model.substr(cur, 1));
    }
    ASSERT_EQ(text_pos(t), static_cast<intptr_t>(cur));
    ASSERT_EQ(text_length(t), static_cast<intptr_t>(model.size()));
  }
  EXPECT_EQ(content(t), model);
  text_release(t);
}

TEST(TextDelete, RemovesOnlyWholeRangesWithinTheContent) {
  Text* t = text_copy("abcdef");
  text_set_pos(t, 2);
  // Zero, negative and past-end counts remove nothing. Across the copy and all four calls, only
  // the successful delete is counted as a change.
  EXPECT_EQ(text_delete(t, 0), 0);
  EXPECT_EQ(text_delete(t, 5), 0) << "passes the end";
  EXPECT_EQ(text_delete(t, -1), 0);
  EXPECT_EQ(text_delete(t, 4), 4);
  EXPECT_EQ(content(t), "ab");
  EXPECT_EQ(t->change_count, 1u);
  text_release(t);
}

TEST(TextDelete, DeleteLineRemovesTheLineWithItsEnd) {
  Text* t = text_new();
  text_append(t, "one\ntwo\nthree");
  // Position 6 lies in "two". Its 5 bytes with CRLF are removed, and the cursor stays at 5, the
  // start of "three".
  text_set_pos(t, 6);
  EXPECT_EQ(text_delete_line(t), 5);
  EXPECT_EQ(content(t), "one\r\nthree");
  EXPECT_EQ(text_pos(t), 5);
  EXPECT_EQ(text_delete_line(t), 5) << "the last line has no end";
  EXPECT_EQ(content(t), "one\r\n");
  EXPECT_EQ(text_delete_line(t), 0) << "the empty line after the last end";

  text_clear(t);
  text_set_record_width(t, 2);
  text_append_bytes(t, "aabbcc", 6);
  // In record mode, position 3 lies in the second record, so that record of 2 bytes is removed.
  text_set_pos(t, 3);
  EXPECT_EQ(text_delete_line(t), 2);
  EXPECT_EQ(content(t), "aacc");
  text_release(t);
}

TEST(TextModes, RawModeKeepsLineFeedsAndRecordModeAppendsOneRecord) {
  Text* raw = text_new();
  // Width 1 stores bytes as given, with no LF conversion.
  text_set_record_width(raw, 1);
  text_append(raw, "a\nb");
  EXPECT_EQ(content(raw), "a\nb");
  text_release(raw);

  Text* rec = text_new();
  text_set_record_width(rec, 4);
  EXPECT_EQ(text_append(rec, "abcdefgh"), 4) << "exactly one record of a plain source";
  Text* src = text_new();
  text_append(src, "xy\nlong line");
  text_rewind(src);
  EXPECT_EQ(text_append(rec, src), 4);
  text_next_line(src);
  EXPECT_EQ(text_append(rec, src), 4);
  // From a text source, each append takes the current line and cuts or pads it to one record. "xy"
  // is padded with two NULs and "long line" is cut to "long".
  EXPECT_EQ(content(rec), std::string("abcdxy\0\0long", 12)) << "cut or padded to the width";
  text_release(src);
  text_release(rec);
}

// Records the notifications a text sends, and refuses changes when told.
struct Recorder : TextObserver {
  explicit Recorder(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
  // Returning false vetoes the change, which the lock test uses to block every form of change.
  bool text_may_change(Text*) override { return !refuse; }
  void text_changed(Text*, intptr_t pos, intptr_t inserted, intptr_t deleted) override {
    log->push_back(name + " " + std::to_string(pos) + " +" + std::to_string(inserted) + " -" +
                   std::to_string(deleted));
  }
  std::string name;
  std::vector<std::string>* log;
  bool refuse = false;
};

class ObservedText : public ::testing::Test {
 protected:
  void SetUp() override {
    log().clear();
    t = text_new();
    t->undo = &undo;
    t->view = &view;
    t->line_index = text_new();
    // Line index changes are logged into the same list as the observers, so one list records the
    // order of all three notifications.
    text_hooks().line_index_changed = [](Text*, intptr_t pos, intptr_t inserted, intptr_t deleted) {
      log().push_back("index " + std::to_string(pos) + " +" + std::to_string(inserted) + " -" +
                      std::to_string(deleted));
    };
  }
  void TearDown() override {
    text_hooks().line_index_changed = nullptr;
    text_release(t);
  }
  // Kept static so that the hook, which captures nothing, can reach the same list as the two
  // recorders.
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  Recorder undo{"undo", &log()};
  Recorder view{"view", &log()};
  Text* t = nullptr;
};

TEST_F(ObservedText, EveryChangeIsCountedAndAnnouncedInOrder) {
  text_append(t, "abc");
  text_set_pos(t, 1);
  text_delete(t, 1);
  // For each change the notifications come in a fixed order: undo, then the line index, then the
  // view. Each gives the position, inserted bytes and deleted bytes.
  const std::vector<std::string> expected = {"undo 0 +3 -0", "index 0 +3 -0", "view 0 +3 -0",
                                             "undo 1 +0 -1", "index 1 +0 -1", "view 1 +0 -1"};
  EXPECT_EQ(log(), expected);
  EXPECT_EQ(t->change_count, 2u);
  EXPECT_TRUE(t->flags & kTextModified);
}

TEST_F(ObservedText, SuppressedMarkingStillAnnounces) {
  for (uint32_t bit : {kTextSuppressChange1, kTextSuppressChange2}) {
    // Either suppress bit stops both the change count and the modified flag. All three
    // notifications are still sent.
    t->flags = bit;
    log().clear();
    text_append(t, "x");
    EXPECT_EQ(t->change_count, 0u);
    EXPECT_FALSE(t->flags & kTextModified);
    EXPECT_EQ(log().size(), 3u);
  }
}

TEST_F(ObservedText, ARefusingViewOrALockStopsEveryChange) {
  text_append(t, "abc\ndef");
  text_rewind(t);
  const uint32_t count = t->change_count;
  log().clear();
  // Every change form, including clearing and resetting the buffer, must do nothing. The content
  // must stay as it was.
  auto try_all = [&] {
    EXPECT_EQ(text_append(t, "x"), 0);
    EXPECT_EQ(text_insert(t, "x", 0), 0);
    EXPECT_EQ(text_append_char(t, 'x'), 0);
    EXPECT_EQ(text_append_wide(t, u"x"), 0);
    EXPECT_EQ(text_delete(t, 1), 0);
    EXPECT_EQ(text_delete_line(t), 0);
    text_clear(t);
    EXPECT_FALSE(text_reset_buffer(t, 10, 10));
    EXPECT_EQ(content(t), "abc\r\ndef");
  };
  view.refuse = true;
  try_all();
  view.refuse = false;
  // Lock bits 0x01 and 0x08 each block changes just as a refusing view does, and they send no
  // notifications.
  for (uint8_t bits : {0x01, 0x08}) {
    t->lock_bits = bits;
    try_all();
  }
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(t->change_count, count);
  t->lock_bits = 0x10;  // the high bits are no lock
  EXPECT_EQ(text_append(t, "x"), 1);
  t->lock_bits = 0;
}

TEST_F(ObservedText, ClearingAnnouncesTheRemovalAndFreesTheBuffer) {
  text_append(t, "abcd");
  log().clear();
  text_clear(t);
  // Clearing is announced as a single deletion of the whole length at position 0.
  EXPECT_EQ(log(), (std::vector<std::string>{"undo 0 +0 -4", "index 0 +0 -4", "view 0 +0 -4"}));
  EXPECT_EQ(t->buf, nullptr);
  EXPECT_EQ(text_pos(t), 0);
}

TEST(TextLineIndex, WithoutAKeeperAChangedTextDropsItsIndex) {
  Text* t = text_new();
  Text* index = text_new();
  t->line_index = index;
  text_append(t, "x");
  // With no line index hook installed, a change releases the index and detaches it from the text.
  EXPECT_EQ(t->line_index, nullptr);
  EXPECT_FALSE(is_text(index));
  text_release(t);
}

TEST(TextNull, NullTextsAndSourcesChangeNothing) {
  Text* t = text_new();
  EXPECT_EQ(text_append(nullptr, "x"), 0);
  EXPECT_EQ(text_append(t, nullptr), 0);
  EXPECT_EQ(text_insert(nullptr, "x", 0), 0);
  EXPECT_EQ(text_insert(t, nullptr, 0), 0);
  // With kInsertText the source must be a text, so a plain string inserts nothing.
  EXPECT_EQ(text_insert(t, "x", kInsertText), 0) << "a plain string is no text";
  EXPECT_EQ(text_append_text(t, nullptr), 0);
  EXPECT_EQ(text_append_bytes(t, nullptr, 3), 0);
  EXPECT_EQ(text_append_char(nullptr, 'x'), 0);
  EXPECT_EQ(text_append_newline(nullptr), 0);
  EXPECT_EQ(text_append_field(t, nullptr), 0);
  EXPECT_EQ(text_delete(nullptr, 1), 0);
  EXPECT_EQ(text_delete_line(nullptr), 0);
  text_clear(nullptr);
  EXPECT_FALSE(text_reset_buffer(nullptr, 1, 1));
  EXPECT_EQ(text_length(t), 0);
  EXPECT_EQ(t->change_count, 0u);
  text_release(t);
}

}  // namespace
}  // namespace qx
