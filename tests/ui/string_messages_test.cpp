// Strings in window messages: the byte groups that go to another process and how a receiver
// puts them back together, bounded; and texts handed to a window of this process by token.
#include "ui/string_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/window_messages.h"

namespace qx {
namespace {

TEST(StringParts, PacksGroupsFirstByteMostSignificant) {
  const Id id = QXID("EXT");
  const auto six = string_part_messages(id, "abcdef", 6);
  ASSERT_EQ(six.size(), 3u);
  EXPECT_EQ(six[0].message, kMsgStringStart);
  EXPECT_EQ(six[0].wparam, id);
  EXPECT_EQ(six[0].lparam, 0x61626364u);
  EXPECT_EQ(six[1].message, kMsgStringPart);
  EXPECT_EQ(six[1].wparam, 0x6566u);  // the last two bytes in the low bytes
  EXPECT_EQ(six[1].lparam, 0u);
  EXPECT_EQ(six[2].message, kMsgStringStart);
  EXPECT_EQ(six[2].wparam, 0u);
  EXPECT_EQ(six[2].lparam, 0u);

  const auto empty = string_part_messages(id, "", 0);
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[0].wparam, id);
  EXPECT_EQ(empty[0].lparam, 0u);
  EXPECT_EQ(empty[1].wparam, 0u);
}

TEST(StringParts, RoundTrip) {
  const char* const strings[] = {"", "a", "abcd", "abcde", "abcdefghijklm", "C:\\テスト\\拡張子.txt"};
  for (const char* s : strings) {
    StringAssembler a;
    Id id = 0;
    std::string out;
    bool done = false;
    for (const auto& m : string_part_messages(QXID("EXT"), s, std::strlen(s))) {
      ASSERT_FALSE(done) << s;
      done = a.feed(m.message, m.wparam, m.lparam, &id, &out);
    }
    EXPECT_TRUE(done) << s;
    EXPECT_EQ(id, QXID("EXT"));
    EXPECT_EQ(out, s);
  }
}

TEST(StringParts, ReceiverTrustsNothing) {
  StringAssembler a;
  Id id = 0;
  std::string out;
  // Parts and an end without a start are ignored.
  EXPECT_FALSE(a.feed(kMsgStringPart, 0x41424344, 0x45464748, &id, &out));
  EXPECT_FALSE(a.feed(kMsgStringStart, 0, 0, &id, &out));
  // A new start drops the string its sender left unfinished.
  a.feed(kMsgStringStart, QXID("A"), 0x78787878, &id, &out);
  a.feed(kMsgStringStart, QXID("B"), 0x6F6B, &id, &out);
  EXPECT_TRUE(a.feed(kMsgStringStart, 0, 0, &id, &out));
  EXPECT_EQ(id, QXID("B"));
  EXPECT_EQ(out, "ok");
  // A string beyond the limit is dropped whole, and the next one arrives intact.
  a.feed(kMsgStringStart, QXID("C"), 0x41414141, &id, &out);
  for (size_t n = 4; n <= StringAssembler::kMaxBytes; n += 8)
    a.feed(kMsgStringPart, 0x41414141, 0x41414141, &id, &out);
  out = "untouched";
  EXPECT_FALSE(a.feed(kMsgStringStart, 0, 0, &id, &out));
  EXPECT_EQ(out, "untouched");
  a.feed(kMsgStringStart, QXID("D"), 0x6869, &id, &out);
  EXPECT_TRUE(a.feed(kMsgStringStart, 0, 0, &id, &out));
  EXPECT_EQ(out, "hi");
}

TEST(StringHandoff, OnlyHandedOutTokensAreClaimedOnce) {
  Text* t = text_copy("value");
  const intptr_t token = hand_off_string(t);
  ASSERT_NE(token, 0);
  Text* other = text_new();
  EXPECT_EQ(claim_string(reinterpret_cast<intptr_t>(other)), nullptr)
      << "a live text that was never handed off";
  EXPECT_EQ(claim_string(12345), nullptr);
  EXPECT_EQ(claim_string(token), t);
  EXPECT_EQ(claim_string(token), nullptr) << "claimed twice";
  text_release(t);
  text_release(other);
  hand_off_string(text_copy("left over"));
  drop_unclaimed_strings();
}

}  // namespace
}  // namespace qx
