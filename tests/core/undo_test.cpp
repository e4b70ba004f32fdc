// The undo log: entry lines (folding of line ends), grouping by parity, undo and redo, the
// modified flag at the saved state, overflow and trimming with the one-time loss message.
#include "core/undo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ask.h"
#include "core/text.h"
#include "core/undo_entry.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;

// A document with an undo state, and the answers of the message seam counted.
class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = text_new();
    ASSERT_TRUE(undo_create(doc_));
    messages_.clear();
    set_ask_handler(
        [](uint32_t, const char* message, void*) {
          messages_ += message;
          messages_ += '|';
          return kAskOk;
        },
        nullptr);
  }
  void TearDown() override {
    set_ask_handler(nullptr, nullptr);
    undo_destroy(doc_);
    text_release(doc_);
  }

  UndoState* state() const { return undo_state(doc_); }
  std::string undo_log() const { return content(state()->undo_log); }
  std::string redo_log() const { return content(state()->redo_log); }

  // One edit as a view makes it: a group of its own.
  void type(intptr_t pos, const std::string& s) {
    undo_begin_group(doc_);
    text_set_pos(doc_, pos);
    text_insert_bytes(doc_, s.data(), static_cast<intptr_t>(s.size()));
    undo_end_group(doc_);
  }
  void erase(intptr_t pos, intptr_t n, bool backward = false) {
    undo_begin_group(doc_);
    text_set_pos(doc_, pos);
    // The text announces its deletions itself; a view adds only the backward mark.
    if (backward) undo_text_deleting(doc_, pos, n, backward);
    text_delete(doc_, n);
    undo_end_group(doc_);
  }

  Text* doc_ = nullptr;
  static inline std::string messages_;
};

TEST(UndoEntryLine, WritesAndReadsBack) {
  const struct {
    char kind;
    bool odd;
    uint32_t pos;
    std::string payload;
    const char* line;
  } cases[] = {
      {kUndoInsert, false, 12, "abc", "12,3\r\n"},
      {kUndoInsert, true, 0, "x", "#0,1\r\n"},
      {kUndoDelete, false, 5, "plain", "D5,5,plain\r\n"},
      {kUndoDelete, false, 0, "abcdefgh\r\n", "D0,10,[9c]abcdefgh  \r\n"},
      {kUndoBackDelete, true, 7, "a\nb\r\n\nc", "#B7,7,[1,3c,1]a b   c\r\n"},
      {kUndoDelete, false, 1, "\n", "D1,1,[0] \r\n"},
      {kUndoDelete, false, 1, "ab\r", "D1,3,ab\r\r\n"},    // a lone CR stays
      {kUndoDelete, false, 1, "[3]x", "D1,4,[][3]x\r\n"},  // not an offset list
      {kUndoCaller, false, 77, std::string("\0\n", 2), "U77,2,[1]\0 \r\n"},
  };
  for (const auto& c : cases) {
    Text* log = text_new();
    const auto n = static_cast<uint32_t>(c.payload.size());
    ASSERT_TRUE(undo_write_entry(log, c.kind, c.odd, c.pos, n, c.payload.data()));
    const std::string line(c.line, c.kind == kUndoCaller ? 13 : std::char_traits<char>::length(c.line));
    EXPECT_EQ(content(log), line) << c.line;
    UndoEntry e;
    ASSERT_TRUE(undo_read_entry(line.data(), static_cast<intptr_t>(line.size()) - 2, &e)) << c.line;
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.odd, c.odd);
    EXPECT_EQ(e.pos, c.pos);
    EXPECT_EQ(e.length, n);
    if (c.kind != kUndoInsert) {
      EXPECT_EQ(e.payload, c.payload) << c.line;
    }
    text_release(log);
  }
}

TEST(UndoEntryLine, RejectsMalformedLines) {
  for (const char* line : {"", "#", "X1,2", "1", "1,", "1,0", "1,2x", "D1,2", "D1,3,ab", "D1,3,abcd",
                           "D0,2,[5] x", "D0,2,[0c]  ", "D0,3,[1,0]   ", "D0,3,[1,1c]   ", "D0,2,[1]ab",
                           "D0,2,[1", "D0,2,[x]ab", "D0,1,[]", "99999999999,1"}) {
    UndoEntry e;
    EXPECT_FALSE(undo_read_entry(line, static_cast<intptr_t>(std::char_traits<char>::length(line)), &e))
        << line;
  }
}

TEST_F(UndoTest, EachGroupIsUndoneAndRedoneOnItsOwn) {
  type(0, "a");
  type(1, "b");
  type(2, "c");
  EXPECT_EQ(undo_log(), "0,1\r\n#1,1\r\n2,1\r\n");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "ab");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "a");
  EXPECT_TRUE(can_redo(doc_));
  EXPECT_EQ(redo(doc_), 1);
  EXPECT_EQ(content(doc_), "ab");
  EXPECT_EQ(redo(doc_), 1);
  EXPECT_EQ(content(doc_), "abc");
  EXPECT_FALSE(can_redo(doc_));
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "");
  EXPECT_FALSE(can_undo(doc_));
  EXPECT_EQ(undo(doc_), 0);
  EXPECT_EQ(messages_, "");
}

TEST_F(UndoTest, NestedGroupsAndUngroupedEditsJoinTheOuterGroup) {
  type(0, "x");
  undo_begin_group(doc_);
  text_to_end(doc_);
  text_append(doc_, "1");
  undo_begin_group(doc_);
  text_append(doc_, "2");
  undo_end_group(doc_);  // inner: the group goes on
  text_append(doc_, "3");
  undo_end_group(doc_);
  undo_begin_group(doc_);
  undo_end_group(doc_);  // an empty group changes no parity
  EXPECT_EQ(undo(doc_), 3);
  EXPECT_EQ(content(doc_), "x");
  EXPECT_EQ(redo(doc_), 3);
  EXPECT_EQ(content(doc_), "x123");
}

TEST_F(UndoTest, DeletedLineEndsAreRestored) {
  type(0, "abcdefgh\r\nXY");
  undo_end_group(doc_);  // without a begin: ignored
  erase(0, 10);
  EXPECT_EQ(content(doc_), "XY");
  EXPECT_EQ(undo_log(), "0,12\r\n#D0,10,[9c]abcdefgh  \r\n");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "abcdefgh\r\nXY");
  EXPECT_EQ(text_pos(doc_), 0);  // before the restored bytes
  EXPECT_EQ(redo(doc_), 1);
  EXPECT_EQ(content(doc_), "XY");
}

TEST_F(UndoTest, BackwardDeletionLeavesTheCursorAfterTheBytes) {
  type(0, "hello");
  erase(3, 2, true);
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "hello");
  EXPECT_EQ(text_pos(doc_), 5);
}

TEST_F(UndoTest, ANewEditForgetsTheRedoHistory) {
  type(0, "a");
  type(1, "b");
  undo(doc_);
  EXPECT_TRUE(can_redo(doc_));
  type(1, "c");
  EXPECT_FALSE(can_redo(doc_));
  EXPECT_EQ(redo(doc_), 0);
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "a");
}

TEST_F(UndoTest, UndoingToTheSavedStateClearsTheModifiedFlag) {
  type(0, "a");
  undo_mark_saved(doc_);
  type(1, "b");
  type(2, "c");
  undo(doc_);
  EXPECT_TRUE(doc_->flags & kTextModified);
  undo(doc_);
  EXPECT_FALSE(doc_->flags & kTextModified);
  undo(doc_);
  EXPECT_TRUE(doc_->flags & kTextModified);
  // Redo rewrites the lines with other group marks; the saved state is still found.
  redo(doc_);
  EXPECT_FALSE(doc_->flags & kTextModified);
}

TEST_F(UndoTest, ASavedStateLeftBehindByANewEditIsNeverReportedAgain) {
  type(0, "a");
  undo_mark_saved(doc_);  // the file holds "a"
  undo(doc_);
  type(0, "b");
  type(1, "c");
  undo(doc_);  // the log is as long as at the save, but the document is "b"
  EXPECT_EQ(content(doc_), "b");
  EXPECT_TRUE(doc_->flags & kTextModified);
}

TEST_F(UndoTest, CallerEntriesAreSkipped) {
  type(0, "a");
  undo_begin_group(doc_);
  text_to_end(doc_);
  text_append(doc_, "b");
  undo_record_caller(doc_, 42, "data\n", 5);
  undo_end_group(doc_);
  EXPECT_EQ(undo_log(), "0,1\r\n#1,1\r\n#U42,5,[4]data \r\n");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "a");
  EXPECT_EQ(undo_log(), "0,1\r\n");
}

TEST_F(UndoTest, SuspendedRecordingRecordsNothing) {
  undo_suspend(doc_, false);  // never below zero
  undo_suspend(doc_, true);
  undo_suspend(doc_, true);
  type(0, "a");
  undo_suspend(doc_, false);
  type(1, "b");
  undo_suspend(doc_, false);
  type(2, "c");
  EXPECT_EQ(undo_log(), "2,1\r\n");
}

TEST_F(UndoTest, AnOversizedDeletionDropsTheHistoryAndIsReportedOnce) {
  const std::string big(kUndoMaxDeletion + 1, 'x');
  undo_suspend(doc_, true);
  type(0, big);
  undo_suspend(doc_, false);
  erase(0, kUndoMaxDeletion);  // the largest deletion that is kept
  EXPECT_EQ(text_length(state()->undo_log), 12 + kUndoMaxDeletion);
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(text_length(doc_), kUndoMaxDeletion + 1);
  EXPECT_EQ(messages_, "");

  erase(0, kUndoMaxDeletion + 1);
  EXPECT_FALSE(can_undo(doc_));
  type(0, "z");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(messages_,
            "アンドゥバッファがオーバーフローしたので元に戻せません。\n"
            "このまま上書き保存すると文書の内容が失われる可能性があります|");
  EXPECT_TRUE(doc_->flags & kTextModified);  // never cleared once history was lost
  messages_.clear();
  type(0, "y");
  undo(doc_);
  EXPECT_EQ(messages_, "");
}

TEST_F(UndoTest, LongLogsAreTrimmedToWholeGroups) {
  const std::string chunk(1000, 'q');
  // One group of 500 insertions: larger than the limit, but never cut.
  undo_begin_group(doc_);
  for (int i = 0; i < 500; ++i) text_insert_bytes(doc_, "a", 1);
  undo_end_group(doc_);
  EXPECT_EQ(text_length(state()->undo_log), 500 * 5);
  for (int i = 0; i < 400; ++i) {
    type(0, chunk);
    erase(0, 1000);
  }
  const std::string log = undo_log();
  EXPECT_GE(log.size(), static_cast<size_t>(kUndoTrimSize));
  EXPECT_LT(log.size(), static_cast<size_t>(kUndoTrimSize) + 1100);
  EXPECT_EQ(messages_, "");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_FALSE(messages_.empty());                  // the loss is reported at the first undo
  while (can_undo(doc_)) ASSERT_EQ(undo(doc_), 1);  // what was kept is whole groups
  EXPECT_EQ(content(doc_).substr(content(doc_).size() - 500), std::string(500, 'a'));
}

TEST_F(UndoTest, LongReplaysStopTheViewOnce) {
  static std::string calls;
  calls.clear();
  set_undo_view_proc([](Text*, bool updating) { calls += updating ? "on " : "off "; });
  undo_begin_group(doc_);
  for (int i = 0; i < 12; ++i) text_insert_bytes(doc_, "a", 1);
  undo_end_group(doc_);
  type(0, "b");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(calls, "");
  EXPECT_EQ(undo(doc_), 12);
  EXPECT_EQ(calls, "off on ");
  set_undo_view_proc(nullptr);
}

TEST_F(UndoTest, ADeletionThatWasNotAnnouncedDropsTheHistory) {
  type(0, "abc");
  // As a text that removed bytes without telling the log first would report it.
  state()->text_changed(doc_, 1, 0, 1);
  EXPECT_FALSE(can_undo(doc_));
  EXPECT_EQ(undo(doc_), 0);
  type(0, "x");
  undo(doc_);
  EXPECT_FALSE(messages_.empty());
}

TEST_F(UndoTest, LineDeletionsAndClearingAreUndone) {
  type(0, "one\r\ntwo\r\n");
  undo_begin_group(doc_);
  text_set_pos(doc_, 0);
  text_delete_line(doc_);
  undo_end_group(doc_);
  EXPECT_EQ(content(doc_), "two\r\n");
  undo_begin_group(doc_);
  text_clear(doc_);
  undo_end_group(doc_);
  EXPECT_EQ(content(doc_), "");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "two\r\n");
  EXPECT_EQ(undo(doc_), 1);
  EXPECT_EQ(content(doc_), "one\r\ntwo\r\n");
}

TEST(UndoLifetime, ReleasingTheTextFreesItsUndoState) {
  // Under the sanitizer build a leak of the state or its logs fails this test.
  Text* t = text_new();
  ASSERT_TRUE(undo_create(t));
  text_append(t, "abc");
  text_release(t);
}

TEST_F(UndoTest, WithoutAStateNothingHappens) {
  Text* plain = text_new();
  text_append(plain, "abc");
  EXPECT_FALSE(can_undo(plain));
  EXPECT_EQ(undo(plain), 0);
  EXPECT_EQ(redo(plain), 0);
  undo_begin_group(plain);
  undo_end_group(plain);
  undo_destroy(plain);
  EXPECT_TRUE(undo_create(doc_));  // a second create keeps the state
  EXPECT_EQ(undo_state(doc_), state());
  text_release(plain);
}

}  // namespace
}  // namespace qx
