// Texts' lives: creation, copies, the pool and the handle test, references and the order of
// the tear-down on the last release.
#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "os/thread.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::CaptureDebug;
using testing::content;
using testing::FailAllocations;

// A small text starts with 250 bytes and a large one with 65536. kTextLarge tells them apart.
TEST(TextNew, SmallAndLargeStartEmptyWithTheirCapacity) {
  Text* small = text_new();
  Text* large = text_new_large();
  ASSERT_TRUE(small && large);
  EXPECT_EQ(small->capacity, 250);
  EXPECT_EQ(large->capacity, 65536);
  EXPECT_FALSE(small->flags & kTextLarge);
  EXPECT_TRUE(large->flags & kTextLarge);
  for (Text* t : {small, large}) {
    EXPECT_EQ(t->refs, 1);
    EXPECT_EQ(text_length(t), 0);
    EXPECT_EQ(text_pos(t), 0);
    EXPECT_STREQ(text_contents(t), "");
    text_release(t);
  }
}

// A copy keeps the source's converted bytes and its large flag, and puts its own cursor at the
// end. A null source gives an empty small text.
TEST(TextCopy, CopiesContentAndKind) {
  Text* large = text_new_large();
  text_append(large, "one\ntwo");
  text_rewind(large);
  Text* copy = text_copy(large);
  EXPECT_EQ(content(copy), "one\r\ntwo");
  EXPECT_TRUE(copy->flags & kTextLarge);
  EXPECT_EQ(text_pos(copy), text_length(copy));
  EXPECT_EQ(text_pos(large), 0) << "the source's cursor stays";
  text_release(copy);
  text_release(large);

  Text* empty = text_copy(nullptr);
  EXPECT_EQ(text_length(empty), 0);
  EXPECT_EQ(empty->capacity, 250);
  text_release(empty);
}

// A plain-string copy is sized exactly to its 7 bytes. Growing it then reserves the needed length
// plus 250: 8 + 250 = 258.
TEST(TextCopy, PlainStringGetsExactCapacityAndSmallSteps) {
  Text* t = text_copy("abc\ndef");
  EXPECT_EQ(content(t), "abc\ndef") << "a copy is not an insertion: no newline conversion";
  EXPECT_EQ(t->capacity, 7);
  EXPECT_EQ(text_append(t, "x"), 1);
  EXPECT_EQ(t->capacity, 8 + 250);
  EXPECT_EQ(content(t), "abc\ndefx");
  text_release(t);
}

// At 3 the cursor is in "bc" (a0 tab1 b2 c3). The new text holds only that field, with the cursor
// at 0. Unlike text_copy, a null source gives null.
TEST(TextFromField, HoldsTheCurrentFieldWithTheCursorAtItsStart) {
  Text* src = text_copy("a\tbc\td");
  text_set_pos(src, 3);
  Text* field = text_from_field(src);
  EXPECT_EQ(content(field), "bc");
  EXPECT_EQ(text_pos(field), 0);
  text_release(field);
  text_release(src);

  field = text_from_field("x\ty");
  EXPECT_EQ(content(field), "x");
  text_release(field);
  EXPECT_EQ(text_from_field(nullptr), nullptr);
}

// is_text accepts only the start of a pool slot that is in use. A stack Text, a string, an address
// inside a slot and the free slot after it are all refused.
TEST(IsText, OnlyTheStartOfASlotInUseIsAHandle) {
  Text* t = text_new();
  Text local;
  const char* s = "plain";
  EXPECT_TRUE(is_text(t));
  EXPECT_FALSE(is_text(nullptr));
  EXPECT_FALSE(is_text(s));
  EXPECT_FALSE(is_text(&local));
  EXPECT_FALSE(is_text(reinterpret_cast<const char*>(t) + 1));
  EXPECT_FALSE(is_text(&t->capacity)) << "a pointer inside a slot is no handle";
  EXPECT_FALSE(is_text(t + 1)) << "the next slot is free";
  text_release(t);
  EXPECT_FALSE(is_text(t)) << "a released slot is no handle";
  // The first byte of a released slot is zero, so the stale pointer reads as "".
  EXPECT_STREQ(reinterpret_cast<const char*>(t), "") << "and reads as an empty string";
}

// 1000 live texts must be 1000 distinct slots. When they are made again, the hook counts
// allocations over 20000 bytes as new blocks of slots while letting every allocation succeed; zero
// such allocations means the freed slots were reused.
TEST(TextPool, ReleasedSlotsAreReusedWithoutNewBlocks) {
  std::vector<Text*> texts;
  for (int i = 0; i < 1000; ++i) texts.push_back(text_new());
  EXPECT_EQ(std::set<Text*>(texts.begin(), texts.end()).size(), texts.size());
  for (Text* t : texts) text_release(t);
  // Text buffers are small here; a block of slots is not.
  static int block_allocations;
  block_allocations = 0;
  text_hooks().may_allocate = [](size_t bytes) {
    if (bytes > 20000) ++block_allocations;
    return true;
  };
  for (Text*& t : texts) t = text_new();
  text_hooks().may_allocate = nullptr;
  EXPECT_EQ(block_allocations, 0);
  for (Text* t : texts) text_release(t);
}

// FailAllocations(0) refuses every request, since no size is below 0. Slots in existing blocks can
// still be handed out without buffers until the blocks run out, and then text_new returns null.
// The loop stops at 100000 to stay bounded.
TEST(TextPool, OutOfMemoryGivesBufferlessTextsThenNull) {
  std::vector<Text*> made;
  {
    FailAllocations fail(0);
    Text* t;
    while ((t = text_new()) != nullptr && made.size() < 100000) made.push_back(t);
    EXPECT_EQ(t, nullptr) << "no slot can be had once the blocks are full";
    ASSERT_FALSE(made.empty());
    Text* bufferless = made.front();
    EXPECT_EQ(bufferless->buf, nullptr);
    EXPECT_STREQ(text_contents(bufferless), "");
    EXPECT_EQ(text_append(bufferless, "x"), 0);
    EXPECT_TRUE(bufferless->flags & kTextOutOfMemory);
  }
  // Once fail is out of scope the hook is cleared, so the same bufferless text gets a buffer on
  // its next insertion.
  EXPECT_EQ(text_append(made.front(), "x"), 1) << "inserting allocates a fresh buffer";
  for (Text* t : made) text_release(t);
}

// text_add_ref returns the same handle and raises the count to 2, so only the second release frees
// the slot.
TEST(TextRefs, TheLastReleaseTearsDown) {
  Text* t = text_new();
  EXPECT_EQ(text_add_ref(t), t);
  text_release(t);
  EXPECT_TRUE(is_text(t));
  text_release(t);
  EXPECT_FALSE(is_text(t));
}

// The count starts at 1, and 254 add_refs take it to 255. The next one returns null and leaves the
// count at 255; it does not wrap to 0.
TEST(TextRefs, A256thReferenceIsRefusedInsteadOfWrapping) {
  Text* t = text_new();
  for (int i = 1; i < 255; ++i) ASSERT_EQ(text_add_ref(t), t) << i;
  EXPECT_EQ(text_add_ref(t), nullptr);
  EXPECT_EQ(t->refs, 255);
  for (int i = 1; i < 255; ++i) text_release(t);
  EXPECT_TRUE(is_text(t));
  text_release(t);
  EXPECT_FALSE(is_text(t));
  EXPECT_EQ(text_add_ref(t), nullptr) << "a released handle takes no reference";
}

// Releasing something that is not a handle writes one debug line with the address and leaves the
// memory untouched. This test produces three such lines: a stack buffer, an address inside a slot
// and a second release. A null release writes nothing.
TEST(TextRelease, InvalidHandlesAreReportedAndNothingIsFreed) {
  CaptureDebug debug;
  Text* keep = text_new();
  text_append(keep, "kept");
  char not_a_text[64] = "abc";
  text_release(reinterpret_cast<Text*>(not_a_text));
  char expected[64];
  // The address is printed as uppercase hex, padded to at least eight digits.
  std::snprintf(expected, sizeof expected, "無効なtextハンドル(%08lX)\n",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(not_a_text)));
  EXPECT_EQ(CaptureDebug::lines(), expected);
  EXPECT_STREQ(not_a_text, "abc");

  // Inside a slot, and a slot already released: neither frees anything.
  text_release(reinterpret_cast<Text*>(reinterpret_cast<char*>(keep) + 8));
  Text* gone = text_new();
  text_release(gone);
  text_release(gone);
  EXPECT_EQ(std::count(CaptureDebug::lines().begin(), CaptureDebug::lines().end(), '\n'), 3);
  EXPECT_EQ(content(keep), "kept");
  text_release(keep);
  text_release(nullptr);
  EXPECT_EQ(std::count(CaptureDebug::lines().begin(), CaptureDebug::lines().end(), '\n'), 3);
}

// Records what happens to a text while it is torn down.
std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

// The owner's calls are recorded by message, and buf must still be set, so the owner is called
// before the content is freed.
intptr_t owner_proc(Text* text, Id message, intptr_t, intptr_t) {
  events().push_back(message == QXID("DELETE") ? "owner DELETE"
                     : message == QXID("SAVE") ? "owner SAVE"
                                               : "?");
  EXPECT_TRUE(text->buf) << "the owner sees the content";
  return 0;
}

// The hooks record each call during a test and are cleared afterwards, so other tests run with no
// hooks installed.
class TearDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events().clear();
    TextHooks& h = text_hooks();
    h.write_history = [](Text*) { events().push_back("write history"); };
    h.save = [](Text*) { events().push_back("save"); };
    h.close_file = [](intptr_t handle) { events().push_back("close " + std::to_string(handle)); };
  }
  void TearDown() override {
    TextHooks& h = text_hooks();
    h.write_history = nullptr;
    h.save = nullptr;
    h.close_file = nullptr;
  }
};

TEST_F(TearDownTest, OwnerAndHooksAreCalledInOrderAndEverythingOwnedIsFreed) {
  Text* t = text_new();
  text_append(t, "history line");
  // Together these flags ask for the history to be written, the owner to be notified, a save on
  // release and the file handle to be closed.
  t->flags |= kTextHistory | kTextSaveOnRelease | kTextOwnerNotify1 | kTextOwnsFile;
  t->file_name = static_cast<char*>(std::malloc(8));
  std::strcpy(t->file_name, "h.txt");
  t->help = static_cast<char*>(std::malloc(4));
  t->aux = std::malloc(16);
  t->view_data = std::malloc(16);
  t->key_scratch = static_cast<char*>(std::malloc(80));
  t->cs = new os::CriticalSection;
  t->file_handle = 7;
  t->owner_proc = owner_proc;
  Text* child = text_new();
  Text* index = text_new();
  Text* owned = text_new();
  Text* list = text_new();
  text_set_record_width(list, sizeof(Text*));
  text_append(list, reinterpret_cast<const char*>(&owned));
  t->child = child;
  t->line_index = index;
  t->owned_texts = list;

  text_release(t);
  // History comes first, then the owner's DELETE and SAVE, then the close. The owner's SAVE takes
  // the place of the save hook, which is not called.
  const std::vector<std::string> expected = {"write history", "owner DELETE", "owner SAVE", "close 7"};
  EXPECT_EQ(events(), expected);
  for (Text* gone : {t, child, index, owned, list}) EXPECT_FALSE(is_text(gone));
}

// owner_proc is set, but with no notification flag it is never called. The save hook then runs
// only for a text that an edit such as text_append has modified.
TEST_F(TearDownTest, WithoutOwnerNotificationTheSaverSavesOnlyModifiedTexts) {
  Text* t = text_new();
  t->flags |= kTextSaveOnRelease;
  t->owner_proc = owner_proc;  // set, but the notification bits are not
  text_release(t);
  EXPECT_TRUE(events().empty()) << "unmodified";

  t = text_new();
  t->flags |= kTextSaveOnRelease;
  t->owner_proc = owner_proc;
  text_append(t, "x");
  text_release(t);
  EXPECT_EQ(events(), std::vector<std::string>{"save"});
}

// A text in line mode takes these sizes as bytes.
TEST(TextResetBuffer, ClearsAndAllocatesTheInitialSizeInRecords) {
  Text* t = text_new();
  text_append(t, "abc");
  EXPECT_TRUE(text_reset_buffer(t, 100, 10));
  EXPECT_EQ(text_length(t), 0);
  EXPECT_EQ(t->capacity, 100);
  EXPECT_EQ(t->growth_step, 10);

  text_set_record_width(t, 4);
  EXPECT_EQ(t->buf, nullptr) << "an empty text keeps no buffer when switched to records";
  // In record mode the sizes count records of width 4: 5 × 4 = 20 bytes for capacity and initial
  // size, and 2 × 4 = 8 for the growth step.
  EXPECT_TRUE(text_reset_buffer(t, 5, 2));
  EXPECT_EQ(t->capacity, 20);
  EXPECT_EQ(t->initial_size, 20);
  EXPECT_EQ(t->growth_step, 8);
  {
    FailAllocations fail(0);
    // A failed allocation makes the call return false and sets kTextOutOfMemory.
    EXPECT_FALSE(text_reset_buffer(t, 5, 2));
    EXPECT_TRUE(t->flags & kTextOutOfMemory);
  }
  text_release(t);
}

// Setting a width on a non-empty text keeps its bytes, so six bytes at width 3 count as two
// records. Width 0 returns to lines, and "abcdef" is one line.
TEST(TextRecordWidth, ANonEmptyTextKeepsItsContent) {
  Text* t = text_new();
  text_append(t, "abcdef");
  text_set_record_width(t, 3);
  EXPECT_EQ(content(t), "abcdef");
  EXPECT_EQ(text_line_count(t), 2);
  text_set_record_width(t, 0);
  EXPECT_EQ(text_line_count(t), 1);
  text_release(t);
}

// Texts made, shared and released from two threads at once: the pool's lock and the
// per-text lock keep counts and slots consistent.
TEST(TextThreads, ConcurrentCreationSharingAndRelease) {
  Text* shared = text_new();
  // The per-text lock serializes the two threads' appends to the shared text.
  shared->cs = new os::CriticalSection;
  struct Work {
    Text* shared;
    std::atomic<int> done{0};
  } work{shared};
  auto run = [](void* p) {
    auto* w = static_cast<Work*>(p);
    for (int i = 0; i < 2000; ++i) {
      Text* t = text_new();
      text_append(t, "x");
      if (text_add_ref(w->shared)) {
        text_append(w->shared, "y");
        text_release(w->shared);
      }
      text_release(t);
    }
    w->done.fetch_add(1);
  };
  ASSERT_TRUE(os::start_thread(run, &work));
  ASSERT_TRUE(os::start_thread(run, &work));
  while (work.done.load() < 2) os::sleep_ms(1);
  EXPECT_EQ(shared->refs, 1);
  EXPECT_EQ(text_length(shared), 4000);
  text_release(shared);
}

}  // namespace
}  // namespace qx
