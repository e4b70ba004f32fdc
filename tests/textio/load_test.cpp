// Loading files into texts: sizes at the edges, where the free space goes, new and missing files,
// files that cannot be opened, locks against other handles, header blocks and previews.
#include <gtest/gtest.h>

#include "core/text_hooks.h"
#include "file_fixture.h"
#include "textio/encoding.h"
#include "textio/file_state.h"
#include "textio/text_encoding.h"
#include "textio/text_load.h"
#include "textio/text_preview.h"

namespace qx::test {
namespace {

using Load = FileTest;

TEST_F(Load, SmallAndOddFilesLoadByteForByte) {
  struct Case {
    const char* what;
    std::string bytes;
    Id detected;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"one byte", "A", kEncodingAscii},
      {"one high byte", "\xE9", kEncodingEuro},
      // A UTF-16 mark on an odd length is no UTF-16: the bytes are kept as they are.
      {"odd, little-endian mark", std::string("\xFF\xFE\x41\x00\x42", 5), kEncodingEuc},
      {"odd, big-endian mark", std::string("\xFE\xFF\x00", 3), kEncodingEuc},
      {"even, little-endian mark", std::string("\xFF\xFE\x41\x00", 4), kEncodingUni},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(write_file(at("f.txt"), c.bytes));
    Text* t = make_text();
    ASSERT_EQ(text_load(t, at("f.txt").c_str(), 0), 1);
    EXPECT_EQ(content(t), c.bytes);
    EXPECT_EQ(text_pos(t), 0);
    EXPECT_NE(t->buf, nullptr);
    EXPECT_FALSE(t->flags & (kTextModified | kTextNewFile));
    EXPECT_EQ(detect_encoding(t), c.detected);
    EXPECT_STREQ(t->file_name, at("f.txt").c_str());
  }
}

TEST_F(Load, ConvertingRecordsTheEncodingAndKeepsTheTextUnmodified) {
  ASSERT_TRUE(write_file(at("u.txt"), std::string("\xFF\xFE\x42\x30\x0D\x00\x0A\x00", 8)));  // "あ" CR LF
  Text* t = make_text();
  ASSERT_EQ(text_load(t, at("u.txt").c_str(), 0), 1);
  EXPECT_EQ(convert_loaded_text(t), kEncodingUni);
  EXPECT_EQ(t->encoding, kEncodingUni);
  EXPECT_EQ(content(t), "あ\r\n");
  EXPECT_FALSE(t->flags & kTextModified);
}

TEST_F(Load, TheSlackFormsTheGapBeforeOrAfterTheContent) {
  ASSERT_TRUE(write_file(at("f.txt"), "abc\r\ndef"));
  for (const bool after : {false, true}) {
    SCOPED_TRACE(after);
    Text* t = make_text();
    t->initial_size = 100;
    ASSERT_EQ(text_load(t, at("f.txt").c_str(), after ? kLoadGapAfter : 0), 1);
    EXPECT_EQ(t->capacity, 8 + 100);
    EXPECT_EQ(t->gap_end - t->gap_start, 100);
    EXPECT_EQ(t->gap_start, after ? 8 : 0);
    EXPECT_EQ(t->initial_size, 100);
    EXPECT_EQ(text_pos(t), 0);
    EXPECT_EQ(content(t), "abc\r\ndef");
    // The text goes on working as any other: insertion at the cursor uses the gap.
    text_append(t, "X");
    EXPECT_EQ(content(t), "Xabc\r\ndef");
  }
}

TEST_F(Load, MissingFilesAreNewFiles) {
  Text* t = make_text();
  ASSERT_EQ(text_load(t, at("new.txt").c_str(), 1), 1);
  EXPECT_TRUE(t->flags & kTextNewFile);
  EXPECT_STREQ(t->file_name, at("new.txt").c_str());
  EXPECT_FALSE(exists(at("new.txt")));  // no creating without the flag
  EXPECT_EQ(t->file_handle, os::kNoFile);

  // Creating needs a lock mode; then the new file is held.
  Text* unlocked = make_text();
  ASSERT_EQ(text_load(unlocked, at("a.txt").c_str(), kLoadCreate), 1);
  EXPECT_FALSE(exists(at("a.txt")));
  Text* locked = make_text();
  ASSERT_EQ(text_load(locked, at("b.txt").c_str(), kLoadCreate | 2), 1);
  EXPECT_TRUE(exists(at("b.txt")));
  EXPECT_NE(locked->file_handle, os::kNoFile);
  EXPECT_EQ(locked->lock_mode, 2);

  // Opening no file at all: a new text, named or not.
  ASSERT_TRUE(write_file(at("c.txt"), "old"));
  Text* none = make_text();
  ASSERT_EQ(text_load(none, at("c.txt").c_str(), kLoadNoFile), 1);
  EXPECT_EQ(content(none), "");
  EXPECT_TRUE(none->flags & kTextNewFile);
  // A text loaded again without a name forgets its old one.
  ASSERT_EQ(text_load(t, "", 0), 1);
  EXPECT_EQ(t->file_name, nullptr);
  EXPECT_TRUE(t->flags & kTextNewFile);
}

TEST_F(Load, AFileThatCannotBeOpenedFailsAndIsReportedWhenAsked) {
  ASSERT_TRUE(os::create_directory(widen(at("dir.txt")).c_str()));
  Text* t = make_text();
  text_append(t, "left over");
  EXPECT_EQ(text_load(t, at("dir.txt").c_str(), 0), 0);
  EXPECT_EQ(content(t), "");
  EXPECT_NE(t->buf, nullptr);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(text_load(t, at("dir.txt").c_str(), kLoadReportFail), 0);
  ASSERT_EQ(asked_.size(), 1u);
  // The formatter writes line ends as CR LF.
  EXPECT_EQ(asked_[0], "ファイルを開けません\r\n" + at("dir.txt") +
                           "\r\n\r\n他のアプリケーションでファイルを開いていないか、ご確認ください。\r\n");
}

TEST_F(Load, RunningOutOfMemoryFailsTheLoad) {
  ASSERT_TRUE(write_file(at("big.txt"), std::string(2000000, 'x')));
  Text* t = make_text();
  text_hooks().may_allocate = [](size_t bytes) { return bytes < 1000000; };
  EXPECT_EQ(text_load(t, at("big.txt").c_str(), 2), 0);
  text_hooks().may_allocate = nullptr;
  EXPECT_EQ(content(t), "");
  EXPECT_EQ(t->file_handle, os::kNoFile);  // no lock is kept by a failed load
  EXPECT_EQ(text_load(t, at("big.txt").c_str(), 0), 1);
  EXPECT_EQ(text_length(t), 2000000);
}

// Another handle holds the file exclusively. On Windows the share modes keep every other open
// out, so the load fails. On POSIX the lock is advisory: a load without a lock mode reads the file
// anyway, and a load with one cannot have its lock and reads shared, marked so.
TEST_F(Load, AFileHeldExclusivelyByAnotherHandle) {
  ASSERT_TRUE(write_file(at("held.txt"), "content"));
  const os::FileHandle other =
      os::open_file(widen(at("held.txt")).c_str(), os::FileMode::kRead, os::FileShare::kExclusive);
  ASSERT_NE(other, os::kNoFile);
  for (const uint32_t lock : {0u, 1u, 2u}) {
    SCOPED_TRACE(lock);
    Text* t = make_text();
    const int loaded = text_load(t, at("held.txt").c_str(), lock | kLoadReportFail);
#ifdef _WIN32
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(content(t), "");
    EXPECT_EQ(asked_.size(), lock + 1);
#else
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(content(t), "content");
    EXPECT_EQ(bool(t->flags & kTextNoLock), lock != 0);
    EXPECT_EQ(t->file_handle, os::kNoFile);
    EXPECT_TRUE(asked_.empty());
#endif
  }
  os::close_file(other);
}

TEST_F(Load, TheTextHoldsItsLockUntilItIsReleased) {
  ASSERT_TRUE(write_file(at("f.txt"), "content"));
  const std::u16string path = widen(at("f.txt"));
  auto can_open = [&](os::FileMode mode, os::FileShare share) {
    const os::FileHandle f = os::open_file(path.c_str(), mode, share);
    os::close_file(f);
    return f != os::kNoFile;
  };
  Text* deny_write = text_new();
  ASSERT_EQ(text_load(deny_write, at("f.txt").c_str(), 1), 1);
  EXPECT_EQ(deny_write->lock_mode, 1);
  EXPECT_FALSE(deny_write->flags & kTextNoLock);
  // Others may read under the same lock, but not lock the file for themselves.
  EXPECT_TRUE(can_open(os::FileMode::kRead, os::FileShare::kDenyWrite));
  EXPECT_FALSE(can_open(os::FileMode::kRead, os::FileShare::kExclusive));
#ifdef _WIN32
  EXPECT_FALSE(can_open(os::FileMode::kReadWrite, os::FileShare::kAll));
#endif
  text_release(deny_write);
  EXPECT_TRUE(can_open(os::FileMode::kRead, os::FileShare::kExclusive));

  Text* exclusive = text_new();
  ASSERT_EQ(text_load(exclusive, at("f.txt").c_str(), 2), 1);
  EXPECT_FALSE(can_open(os::FileMode::kRead, os::FileShare::kDenyWrite));
#ifdef _WIN32
  EXPECT_FALSE(can_open(os::FileMode::kRead, os::FileShare::kAll));
#endif
  // Loading again lets the old lock go first.
  ASSERT_EQ(text_load(exclusive, at("f.txt").c_str(), 2), 1);
  EXPECT_EQ(content(exclusive), "content");
  text_release(exclusive);
  EXPECT_TRUE(can_open(os::FileMode::kRead, os::FileShare::kExclusive));
}

TEST_F(Load, ADocumentWhoseFileCannotBeWrittenIsReadOnlyAndUnlocked) {
  ASSERT_TRUE(write_file(at("ro.txt"), "content"));
  ASSERT_TRUE(os::set_file_attributes(widen(at("ro.txt")).c_str(), os::kAttrReadOnly));
  Text* doc = make_text(true);
  ASSERT_EQ(text_load(doc, at("ro.txt").c_str(), 2), 1);
  EXPECT_TRUE(doc->flags & kTextReadOnly);
  EXPECT_EQ(doc->file_handle, os::kNoFile);
  EXPECT_EQ(content(doc), "content");
}

TEST_F(Load, OpenOnlyKeepsTheContentAndNoNameKeepsNoName) {
  ASSERT_TRUE(write_file(at("f.txt"), "on disk"));
  Text* t = make_text();
  text_append(t, "in memory");
  ASSERT_EQ(text_load(t, at("f.txt").c_str(), kLoadOpenOnly | 1), 1);
  EXPECT_EQ(content(t), "in memory");
  EXPECT_NE(t->file_handle, os::kNoFile);

  Text* anonymous = make_text();
  ASSERT_EQ(text_load(anonymous, at("f.txt").c_str(), kLoadNoName), 1);
  EXPECT_EQ(content(anonymous), "on disk");
  EXPECT_EQ(anonymous->file_name, nullptr);
}

TEST_F(Load, HeaderBlocks) {
  struct Case {
    const char* bytes;
    uint32_t flags;
    bool header, jis;
  };
  const Case cases[] = {
      {"text-header:\r\nTAG: JIS\r\n\r\nbody\r\n", kLoadHeader, true, true},
      {"text-header:\r\nTAG: EUC\r\n\r\nbody\r\n", kLoadHeader, true, false},
      {"text-header:\r\n\r\nTAG: JIS\r\n", kLoadHeader, true, false},  // TAG outside the block
      {"text-header:\r\nTAG: JIS\r\n", 0, false, false},               // not asked for
      {" text-header:\r\nTAG: JIS\r\n", kLoadHeader, false, false},
      {"text-head", kLoadHeader, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    ASSERT_TRUE(write_file(at("h.txt"), c.bytes));
    Text* t = make_text();
    ASSERT_EQ(text_load(t, at("h.txt").c_str(), c.flags), 1);
    EXPECT_EQ(bool(t->flags & kTextHeaderMode), c.header);
    const TextFileState* state = text_file_state(t, false);
    EXPECT_EQ(state && state->header_jis, c.jis);
    EXPECT_EQ(content(t), c.bytes);
  }
}

TEST_F(Load, AnOwnerThatTakesLoadsGetsTheRequest) {
  static std::vector<Id> told;
  told.clear();
  ASSERT_TRUE(write_file(at("f.txt"), "content"));
  Text* t = make_text();
  t->owner_proc = [](Text*, Id message, intptr_t, intptr_t) -> intptr_t {
    told.push_back(message);
    return 1;
  };
  t->flags |= kTextOwnerNotify1;
  EXPECT_EQ(text_load(t, at("f.txt").c_str(), 0), 1);
  EXPECT_EQ(content(t), "");
  t->flags &= ~kTextOwnerNotify1;
  t->flags |= kTextOwnerNotify2;
  EXPECT_EQ(text_load(t, at("f.txt").c_str(), 0), 1);
  EXPECT_EQ(content(t), "content");
  EXPECT_EQ(told, (std::vector<Id>{QXID("LOAD"), QXID("LOADED")}));
}

TEST_F(Load, PreviewsReadABoundedHead) {
  // 600,000 bytes of numbered lines of 12 bytes each.
  std::string big;
  for (int i = 0; big.size() < 600000; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "line %05d\r\n", i % 100000);
    big += line;
  }
  big.resize(600000);
  ASSERT_TRUE(write_file(at("big.txt"), big));
  Text* view = make_text();
  EXPECT_EQ(text_preview(view, at("big.txt").c_str()), QXID("TEXT"));
  const std::string head = big.substr(0, kPreviewLimit);
  EXPECT_EQ(content(view), head.substr(0, head.rfind('\n') + 1) + "(以降省略)\r\n");
  EXPECT_STREQ(view->file_name, at("big.txt").c_str());

  ASSERT_TRUE(write_file(at("small.txt"), "text-header:\r\nTAG: X\r\n\r\n"));
  EXPECT_EQ(text_preview(view, at("small.txt").c_str()), QXID("TEXT"));
  EXPECT_EQ(content(view), "text-header:\r\nTAG: X\r\n\r\n");
  EXPECT_TRUE(view->flags & kTextHeaderMode);

  ASSERT_TRUE(write_file(at("u8.txt"), "\xEF\xBB\xBF\xE3\x81\x82"));
  EXPECT_EQ(text_preview(view, at("u8.txt").c_str()), QXID("TEXT"));
  EXPECT_EQ(content(view), "あ");

  EXPECT_EQ(text_preview(view, at("x.bin").c_str(), QXID("BINARY")), QXID("TEXT"));
  EXPECT_EQ(content(view), ".（バイナリファイル）\r\n");
  EXPECT_EQ(text_preview(view, at("missing.png").c_str(), QXID("IMAGE")), QXID("TEXT"));
  EXPECT_EQ(content(view), ".（イメージファイル）\r\n");
  ASSERT_TRUE(write_file(at("there.png"), "PNG"));
  EXPECT_EQ(text_preview(view, at("there.png").c_str(), QXID("IMAGE")), QXID("IMAGE"));
  EXPECT_EQ(text_preview(view, at("missing.txt").c_str()), 0u);
}

}  // namespace
}  // namespace qx::test
