// Item-description dialogs run modally and driven with keys inside their loop: OK writes the
// controls back into the record, Esc leaves it as it was, and the string question returns
// what was typed.
#include "ui/item_dialog_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "core/format.h"
#include "core/record.h"
#include "dialog_driver_win32.h"

namespace qx {
namespace {

using testing::DialogDriver;
using testing::key;
using testing::key_up;
using testing::typed;

const char kChoice[] = ".関連付け\nREGHTM\tHTML編集\tchoice;str=0:なし,2:HTMLエディタの一覧に登録\n";

class ItemDialogRun : public ::testing::Test {
 protected:
  void SetUp() override { record_ = text_new(); }
  void TearDown() override { text_release(record_); }
  Text* record_ = nullptr;
};

TEST_F(ItemDialogRun, OkStoresTheChoiceAndEscapeLeavesTheRecord) {
  record_set_int(record_, QXID("REGHTM"), 0);
  {
    // The choice has the focus: Down takes the next entry, Enter is OK.
    DialogDriver driver({key(VK_DOWN), key(VK_RETURN)});
    EXPECT_TRUE(run_item_dialog(nullptr, "その他の関連付け", kChoice, record_, 128));
    EXPECT_EQ(driver.title(), L"その他の関連付け");
  }
  EXPECT_EQ(record_get_int(record_, QXID("REGHTM")), 2);
  {
    DialogDriver driver({key(VK_UP), key(VK_ESCAPE)});
    EXPECT_FALSE(run_item_dialog(nullptr, "その他の関連付け", kChoice, record_, 128));
    EXPECT_TRUE(driver.finished());
  }
  EXPECT_EQ(record_get_int(record_, QXID("REGHTM")), 2);
}

TEST_F(ItemDialogRun, CheckBoxesFollowTabSpaceAndTheirAccelerators) {
  Text* description = text_format("A(cb text=%p id=A)\t一(&1)\nB(cb text=%p id=B)\t二(&2)\nC(cb)\t三(&3)\n",
                                  record_, record_);
  record_set_int(record_, QXID("A"), 1);
  {
    // Tab to the second box, Space checks it; 1 clears the first through its accelerator.
    DialogDriver driver({key(VK_TAB), key(VK_SPACE), key_up(VK_SPACE), {WM_CHAR, L'1'}, key(VK_RETURN)});
    EXPECT_TRUE(run_item_dialog(nullptr, "箱", text_contents(description), record_, 60));
  }
  EXPECT_EQ(record_get_int(record_, QXID("A")), 0);
  EXPECT_EQ(record_get_int(record_, QXID("B")), 1);
  EXPECT_EQ(record_get_int(record_, QXID("C")), 0);
  text_release(description);
}

TEST_F(ItemDialogRun, TheStringQuestionReturnsWhatWasTyped) {
  std::string value = ".txt";
  {
    // The preset comes selected, so typing replaces it.
    std::vector<testing::DialogStep> steps = typed(L".md");
    steps.push_back(key(VK_RETURN));
    DialogDriver driver(steps);
    EXPECT_TRUE(ask_string(nullptr, "追加", "拡張子(&E)", &value));
    EXPECT_EQ(driver.title(), L"追加");
  }
  EXPECT_EQ(value, ".md");
  {
    DialogDriver driver({key(VK_ESCAPE)});
    EXPECT_FALSE(ask_string(nullptr, "追加", "拡張子(&E)", &value));
  }
  EXPECT_EQ(value, ".md");
}

}  // namespace
}  // namespace qx
