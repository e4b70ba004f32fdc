// The button rows of message boxes and the answers of their buttons.
#include "ui/message_buttons.h"

#include <gtest/gtest.h>

#include "core/ask.h"
#include "desc_fixture.h"
#include "ui/item_state.h"

namespace qx {
namespace {

using testing::crlf;

TEST(MessageButtons, Rows) {
  const struct {
    uint32_t flags;
    const char* row;
    Id focus;
  } cases[] = {
      {0, "OK(b)\t OK (&Y) \n", QXID("OK")},
      {kAskNoIsDefault, "OK(b)\t OK (&Y) \n", QXID("OK")},  // a single button keeps the focus
      {1, "OK(b)\t はい(&Y) \n--sp\nNO\tいいえ(&N)\n--sp\nCANCEL\tキャンセル\n", QXID("OK")},
      {2 | kAskNoIsDefault, "OK\t保存する(&Y)\n--sp\nNO(b)\t保存しない(&N)\n--sp\nCANCEL\tキャンセル\n",
       QXID("NO")},
      {4, "OK(b)\t更新する(&Y)\n--sp\nNO\t専用設定にする(&N)\n--sp\nCANCEL\tキャンセル\n", QXID("OK")},
      {7, "OK(b)\t指定しない(&Y)\n--sp\nNO\t指定する(&N)\n--sp\nCANCEL\tキャンセル\n", QXID("OK")},
      {9 | kAskIgnoreRow, "OK(b)\t はい(&Y) \n--sp\nNO\tいいえ(&N)\n--sp\nCANCEL\tキャンセル\n", QXID("OK")},
  };
  for (const auto& c : cases) {
    Text* row = message_button_row(c.flags);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text_contents(row), crlf(c.row)) << c.flags;
    EXPECT_EQ(message_focus(c.flags), c.focus) << c.flags;
    // The default button is the line the row marks with "b".
    const intptr_t focus_line = find_item_line(row, c.focus);
    EXPECT_TRUE(item_flags(row, focus_line, kItemRead) & kItemDefault) << c.flags;
    text_release(row);
  }
}

TEST(MessageButtons, Answers) {
  EXPECT_EQ(message_answer(QXID("OK"), false), kAskOk);
  EXPECT_EQ(message_answer(QXID("OK"), true), kAskIgnore);
  EXPECT_EQ(message_answer(QXID("NO"), true), kAskNo);
  EXPECT_EQ(message_answer(QXID("CANCEL"), false), kAskCancel);
  EXPECT_EQ(message_answer(QXID("IGNORE"), false), 0);  // the box itself ends nothing
  EXPECT_EQ(message_answer(QXID("HELP"), false), 0);
  EXPECT_STREQ(message_ignore_row(), "IGNORE(cb)\t今後このメッセージを表示しない(&I)\n");
}

}  // namespace
}  // namespace qx
