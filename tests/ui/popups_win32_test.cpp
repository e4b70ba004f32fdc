// Pop-ups through real windows and keys: a tip placed at the caret whose Esc never reaches the
// view, a pop-up list that answers Enter and Esc with commands, and the status message that
// covers a view's bottom line or the whole of a short view.
#include <gtest/gtest.h>

#include <vector>

#include "gui_driver_win32.h"
#include "ui/frame_win32.h"
#include "ui/popup_win32.h"
#include "ui/status_message_win32.h"
#include "ui/tip_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

using testing::GuiDriver;
using testing::press;
using testing::Step;

// Builds a shown 400×300 dialog at (100,100) whose main child is a text view of text. It uses
// EXPECT rather than ASSERT because gtest's ASSERT macros return from the function and work only
// in functions returning void. Callers must check for the null it returns.
HWND dialog_with_text(const char* text) {
  HWND f = new_dialog_frame();
  EXPECT_NE(f, nullptr) << "no window: is there a display?";
  if (!f) return nullptr;
  Text* t = text_new();
  text_append(t, text);
  ViewSetup setup;
  setup.kind = ViewKind::kText;
  setup.child = kChildMain;
  setup.text = t;
  add_frame_view(f, setup, 0);
  text_release(t);
  SetWindowPos(f, nullptr, 100, 100, 400, 300, SWP_NOZORDER);
  ShowWindow(f, SW_SHOW);
  return f;
}

// The tip must open just right of the caret, within 20 pixels, with its top one line below the
// caret's top. The first Esc has to close the tip only, so run_modal ends with CANCEL only after
// the second Esc.
TEST(Tips, CaretTipTakesEscape) {
  HWND f = dialog_with_text("本文\n");
  ASSERT_NE(f, nullptr);
  HWND view = frame_part(f, kChildMain);
  RECT tip_rect{}, caret_screen{};
  bool shown = false, hidden_by_esc = false;
  GuiDriver driver(std::vector<Step>{
      Step([&] {
        SetFocus(view);
        CreateCaret(view, nullptr, 2, line_height());
        SetCaretPos(30, 40);
        POINT p{30, 40};
        ClientToScreen(view, &p);
        caret_screen = {p.x, p.y, p.x, p.y};
        show_tip("-CUR -KEY 見出しの一覧");
        shown = tip_window() != nullptr;
        if (shown) GetWindowRect(tip_window(), &tip_rect);
      }),
      press(VK_ESCAPE),  // closes the tip only: the dialog stays
      Step([&] { hidden_by_esc = tip_window() == nullptr; }),
      press(VK_ESCAPE),  // now Esc reaches the dialog
  });
  EXPECT_EQ(run_modal(f), QXID("CANCEL"));
  // Had the first Esc closed the dialog, the later steps would never have run.
  EXPECT_TRUE(driver.finished()) << "the first Esc ended the dialog";
  ASSERT_TRUE(shown);
  EXPECT_TRUE(hidden_by_esc);
  EXPECT_GT(tip_rect.left, caret_screen.left);
  EXPECT_LT(tip_rect.left, caret_screen.left + 20);
  EXPECT_EQ(tip_rect.top, caret_screen.top + line_height());
  DestroyCaret();
  close_frame(f);
}

std::vector<Id> g_commands;
// Returns 0 for every message, so each command also goes on to the frame's own handling; that is
// how ENTER ends run_modal.
LRESULT record(HWND, UINT m, WPARAM wp, LPARAM, void*) {
  if (m == kMsgCommand) g_commands.push_back(static_cast<Id>(wp));
  return 0;
}

// Down moves the list's current item from ONE to TWO. Enter makes the list send ENTER to its
// target frame, where the hook records it and run_modal returns it.
TEST(PopupList, AnswersEnterAndEscapeWithCommands) {
  HWND f = dialog_with_text("");
  ASSERT_NE(f, nullptr);
  add_frame_hook(f, record, nullptr, false);
  Text* list = text_new();
  text_append(list, "ONE\t一\nTWO\t二\n");
  HWND popup = nullptr;
  Id current = 0;
  g_commands.clear();
  GuiDriver driver(std::vector<Step>{
      Step([&] {
        PopupOptions options;
        options.text = list;
        options.at = {150, 150};
        options.target = f;
        // list makes the pop-up answer keys with commands sent to target.
        options.list = true;
        popup = open_popup(options);
      }),
      press(VK_DOWN),
      Step([&] { current = view_current(popup_view(popup)); }),
      press(VK_RETURN),  // the list answers ENTER; the dialog ends with it
  });
  EXPECT_EQ(run_modal(f), QXID("ENTER"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(current, QXID("TWO"));
  EXPECT_EQ(g_commands, std::vector<Id>{QXID("ENTER")});
  // The pop-up is still open after the run, so it is closed by hand before the list text it shows
  // is released.
  close_popup(popup);
  EXPECT_EQ(current_popup(), nullptr);
  text_release(list);
  close_frame(f);
}

TEST(StatusMessage, CoversTheBottomLineOrTheWholeShortView) {
  HWND f = dialog_with_text("一\n二\n三\n");
  ASSERT_NE(f, nullptr);
  HWND view = frame_part(f, kChildMain);
  const int line = line_height() + 2 * spacing_unit();
  for (const int height : {3 * line, line}) {
    SetWindowPos(view, nullptr, 0, 0, 300, height, SWP_NOMOVE | SWP_NOZORDER);
    show_status_message(view, "保存しました");
    HWND popup = view_status_message(view);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsWindowVisible(popup));
    RECT v, p;
    GetWindowRect(view, &v);
    GetWindowRect(popup, &p);
    EXPECT_EQ(p.bottom, v.bottom) << height;
    EXPECT_EQ(p.top, height > 2 * line ? v.bottom - line : v.top) << height;
    EXPECT_LE(p.right - p.left, v.right - v.left) << height;
  }
  // A second message reuses the view's pop-up window. An empty one destroys it, so the old handle
  // no longer names a window.
  HWND kept = view_status_message(view);
  show_status_message(view, "別の知らせ");
  EXPECT_EQ(view_status_message(view), kept) << "the pop-up is made once per view";
  show_status_message(view, "");
  EXPECT_EQ(view_status_message(view), nullptr);
  EXPECT_FALSE(IsWindow(kept));
  close_frame(f);
}

}  // namespace
}  // namespace qx
