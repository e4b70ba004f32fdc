// Menus: taking a menu out of a menu file, accelerators, and shortcut texts shown in labels.
#include <gtest/gtest.h>

#include <string>

#include "desc_fixture.h"
#include "ui/accelerator.h"
#include "ui/item_state.h"
#include "ui/menu_file.h"
#include "ui/menu_shortcuts.h"

namespace qx {
namespace {

using testing::crlf;
using testing::line_of;
using testing::make_desc;

// Each section starts at a title with one dot, and a title with more dots opens a deeper level
// inside the current section; a tab separates an item's command from its label.
const char kMenuFile[] =
    ".FILE\nNEW\t新規(&N)\n..RECENT\tRecent\nH1\th1\n...DEEP\nH2\th2\n..END\nSAVE\t保存\n"
    ".EDIT\nCUT\t切り取り\n"
    "..MENU\nA\ta\n...SUB\nB\tb\n"
    ".FINDU\nF\tf\n..IN\nG\tg\n";

// extract_menu copies the lines under the named title up to the next title that is no deeper than
// it, and takes one dot off each deeper title unless board is set. MENU is found only at two dots
// inside EDIT and is taken the same way. The FINDU case expects its nested title to keep both
// dots.
TEST(MenuFile, TakesOneSection) {
  Text* file = make_desc(kMenuFile);
  const struct {
    Id name;
    bool board;
    const char* expected;
  } cases[] = {
      {QXID("FILE"), false, "NEW\t新規(&N)\n.RECENT\tRecent\nH1\th1\n..DEEP\nH2\th2\n.END\nSAVE\t保存\n"},
      {QXID("EDIT"), false, "CUT\t切り取り\n.MENU\nA\ta\n..SUB\nB\tb\n"},  // deeper titles belong to it
      {QXID("MENU"), false, "A\ta\n.SUB\nB\tb\n"},
      {QXID("MENU"), true, "A\ta\n...SUB\nB\tb\n"},  // the board's main menu keeps its dots
      {QXID("FINDU"), false, "F\tf\n..IN\nG\tg\n"},
      {QXID("NOSUCH"), false, ""},
  };
  for (const auto& c : cases) {
    Text* menu = extract_menu(file, c.name, c.board);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(text_contents(menu), crlf(c.expected)) << c.name;
    // Every result carries the help name "std", including the empty text that a missing name like
    // NOSUCH gives instead of null.
    ASSERT_NE(menu->help, nullptr);
    EXPECT_STREQ(menu->help, "std");
    text_release(menu);
  }
  text_release(file);
}

// find_accelerator returns the index of the first line whose &-letter matches the key in either
// case, or -1. The separators, the -N line, the line marked OFF(2) and the escaped && never match.
// A label with two letters, as EXIT's &C/&X, answers to both.
TEST(Accelerators, FirstSelectableMatch) {
  Text* d = make_desc(
      "..ファイル(&F)\nNEW\t新規(&N)\n--\n-N\t(&N) separator\nOFF(2)\t無効(&D)\nAMP\ta&&b\n"
      "EXIT\t終了(&C/&X)\nKEY\tキー\aAlt+Q\n1\t検索(&S):\nDUP\t二番目(&N)\n");
  const struct {
    char key;
    const char* line;  // null: no match
  } cases[] = {
      {'f', "..ファイル"}, {'n', "NEW"},  {'N', "NEW"}, {'d', nullptr}, {'b', nullptr},
      {'x', "EXIT"},       {'c', "EXIT"}, {'s', "1\t"}, {'q', nullptr}, {'&', nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(find_accelerator(d, c.key), c.line ? line_of(d, c.line) : -1) << c.key;
  }
  // With true, the key text after the BEL is searched instead: 'q' finds KEY through Alt+Q, while
  // 'n', which only & letters carry, gives -1.
  EXPECT_EQ(find_accelerator(d, 'q', true), line_of(d, "KEY"));
  EXPECT_EQ(find_accelerator(d, 'n', true), -1);
  // Hidden lines are passed over.
  auto hide_new = [](intptr_t pos, void* d) { return pos != line_of(static_cast<Text*>(d), "NEW"); };
  EXPECT_EQ(find_accelerator(d, 'n', false, hide_new, d), line_of(d, "DUP"));
  text_release(d);
}

// Key notation, then a tab, then a command: ^K^X turns into Ctrl+K-Ctrl+X and %Q into Alt+Q, and
// the extra tab before ZOOMIN still maps.
const char kMap[] = "// key map\n{Enter}\tENTER\n^{Tab}\tFOCUS\n+^{Tab}\tFOCUSP\n%Q\t\tZOOMIN\n^K^X\tCUT\n";

// The key text goes after a BEL at the end of the label column. The old text 古い after FOCUS's BEL
// is replaced and its third column kept. OTHER, with no key, is left alone, and CUT(cb) is matched
// by its command despite the flags in brackets. FOCUS shows Ctrl+Tab, not the Shift form mapped to
// FOCUSP.
TEST(MenuShortcuts, AppendedAfterBelAndReplacedNotDuplicated) {
  Text* menu =
      make_desc("ZOOMIN\t拡大(&Z)\nOTHER\tその他\nFOCUS\tフォーカス\a古い\tthird\nCUT(cb)\t切り取り\n");
  const char* expected =
      "ZOOMIN\t拡大(&Z)\aAlt+Q\nOTHER\tその他\nFOCUS\tフォーカス\aCtrl+Tab\tthird\nCUT(cb)\t切り取り\aCtrl+K-"
      "Ctrl+X\n";
  ASSERT_TRUE(show_shortcuts_in_menu(menu, kMap));
  EXPECT_EQ(text_contents(menu), crlf(expected));
  // A second run must leave the text as it was, with no second key text.
  ASSERT_TRUE(show_shortcuts_in_menu(menu, kMap));
  EXPECT_EQ(text_contents(menu), crlf(expected));
  // The accelerator of the label still works with the key text after it.
  EXPECT_EQ(find_accelerator(menu, 'z'), 0);
  text_release(menu);
}

TEST(MenuShortcuts, ThirdColumn) {
  Text* menu = make_desc("ZOOMIN\t拡大\t説明\nFOCUS\tフォーカス\n");
  ASSERT_TRUE(show_shortcuts_in_menu(menu, kMap, true));
  // With the third-column flag the key text goes after the third column. A line without one gets
  // an empty column first, hence the tab before the BEL.
  EXPECT_EQ(text_contents(menu), crlf("ZOOMIN\t拡大\t説明\aAlt+Q\nFOCUS\tフォーカス\t\aCtrl+Tab\n"));
  text_release(menu);
}

}  // namespace
}  // namespace qx
