// The keyboard of a frame's menu bar, through real key messages: a lone Alt opens the keyboard
// mode, Down opens the pull-down under its title, an accelerator chooses an item; Alt with a
// title's letter opens that pull-down; Esc steps back out.
#include <gtest/gtest.h>

#include <vector>

#include "gui_driver_win32.h"
#include "ui/frame_win32.h"
#include "ui/popup_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

using testing::alt;
using testing::GuiDriver;
using testing::Key;
using testing::press;
using testing::Step;

const char kMenu[] =
    "..ファイル(&F)\nOPEN\t開く(&O)\n--\nEXIT\t終了(&X)\n"
    "..表示(&V)\nSTAT\tステータス(&T)\nBIG\t拡大(&B)\n";

std::vector<Id> g_commands;

LRESULT record(HWND frame, UINT m, WPARAM wp, LPARAM, void*) {
  if (m != kMsgCommand) return 0;
  g_commands.push_back(static_cast<Id>(wp));
  if (wp == QXID("EXIT")) PostMessageW(frame, kMsgCommand, QXID("DONE"), 0);
  return wp == QXID("DONE") ? 0 : 1;  // DONE goes on to the default hook, which ends the run
}

Key alt_down() { return {WM_SYSKEYDOWN, VK_MENU, 1 | (1 << 29)}; }
Key alt_up() { return {WM_SYSKEYUP, VK_MENU, static_cast<LPARAM>(1u | (1u << 30) | (1u << 31))}; }

struct Seen {
  HWND popup = nullptr;
  RECT popup_rect{};
};

Step look(Seen* seen) {
  return Step([seen] {
    seen->popup = current_popup();
    if (seen->popup) GetWindowRect(seen->popup, &seen->popup_rect);
  });
}

TEST(MenuBar, OpensAndChoosesWithTheKeyboard) {
  HWND f = new_dialog_frame();
  ASSERT_NE(f, nullptr) << "no window: is there a display?";
  Text* menu = text_new();
  text_append(menu, kMenu);
  HWND bar = set_frame_part(f, QXID("MENU"), menu);
  text_release(menu);
  ASSERT_NE(bar, nullptr);
  add_frame_hook(f, record, nullptr, false);
  SetWindowPos(f, nullptr, 50, 50, 400, 300, SWP_NOZORDER);
  ShowWindow(f, SW_SHOW);

  g_commands.clear();
  Seen after_down, after_right, after_esc, after_alt_v;
  GuiDriver driver(std::vector<Step>{
      alt_down(), alt_up(), press(VK_DOWN), look(&after_down),  // the first pull-down
      press(VK_RIGHT), look(&after_right),                      // the second one
      press('T'),                                               // STAT
      alt('V'), look(&after_alt_v),                             // Alt+V opens 表示
      press(VK_ESCAPE), look(&after_esc),                       // closes it
      press(VK_ESCAPE),                                         // leaves the menu
      alt_down(), alt_up(), press(VK_RETURN), press(VK_UP), press(VK_RETURN),  // EXIT
  });
  EXPECT_EQ(run_modal(f), QXID("DONE"));
  EXPECT_TRUE(driver.finished());

  ASSERT_NE(after_down.popup, nullptr) << "Down opened no pull-down";
  RECT bar_rect;
  GetWindowRect(bar, &bar_rect);
  EXPECT_GE(after_down.popup_rect.top, bar_rect.bottom - 2) << "the pull-down is not below its title";
  EXPECT_LE(after_down.popup_rect.left, bar_rect.left + 16);
  ASSERT_NE(after_right.popup, nullptr);
  EXPECT_GT(after_right.popup_rect.left, after_down.popup_rect.left) << "Right did not move to the next title";
  EXPECT_NE(after_alt_v.popup, nullptr);
  EXPECT_EQ(after_esc.popup, nullptr);
  EXPECT_EQ(g_commands, (std::vector<Id>{QXID("STAT"), QXID("EXIT"), QXID("DONE")}));
  EXPECT_EQ(current_popup(), nullptr) << "a chosen item leaves no pull-down behind";
  close_frame(f);
}

}  // namespace
}  // namespace qx
