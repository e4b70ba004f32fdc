// The window list: the program's top-level frames from the top, each with its handle and title,
// then the recent files; OK activates the one chosen; WINDOW while it is open does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history.h"
#include "gui_driver_win32.h"
#include "ui/frame_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

using testing::GuiDriver;
using testing::press;
using testing::Step;

const wchar_t kListTitle[] = L"\x30A6\x30A3\x30F3\x30C9\x30A6\x4E00\x89A7";  // ウィンドウ一覧

BOOL CALLBACK count_lists(HWND w, LPARAM n) {
  wchar_t t[32];
  GetWindowTextW(w, t, 32);
  if (lstrcmpW(t, kListTitle) == 0) ++*reinterpret_cast<int*>(n);
  return TRUE;
}

// Both frames are made before either is shown: a frame made while another is active is owned
// by it, and owned frames are not listed.
HWND top_frame(const char* title, int x) {
  HWND f = new_top_level_frame();
  EXPECT_NE(f, nullptr) << "no window: is there a display?";
  set_frame_title(f, title);
  SetWindowPos(f, nullptr, x, 50, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  return f;
}

TEST(WindowList, ListsFramesAndActivatesTheChosenOne) {
  HWND a = top_frame("窓A", 20);
  HWND b = top_frame("窓B", 360);
  ASSERT_TRUE(a && b);
  Text* history = open_history(QXID("FHIST"));
  ASSERT_NE(history, nullptr);
  text_clear(history);
  add_history(history, "C:\\docs\\a.txt");
  ShowWindow(a, SW_SHOW);
  ShowWindow(b, SW_SHOW);  // b is on top
  std::string listed;
  int lists_open = 0;
  GuiDriver driver(std::vector<Step>{
      Step([&] {
        HWND list = GetActiveWindow();
        listed = text_contents(view_text(frame_part(list, kChildMain)));
        SendMessageW(a, kMsgCommand, QXID("WINDOW"), 0);  // already open: nothing happens
        lists_open = 0;
        EnumThreadWindows(GetCurrentThreadId(), count_lists, reinterpret_cast<LPARAM>(&lists_open));
      }),
      press(VK_DOWN),    // the second line: the frame under the top one
      press(VK_RETURN),  // OK
  });
  SendMessageW(b, kMsgCommand, QXID("WINDOW"), 0);
  EXPECT_TRUE(driver.finished());
  ASSERT_FALSE(driver.seen().empty());
  EXPECT_EQ(driver.seen().front(), kListTitle);
  EXPECT_EQ(lists_open, 1);
  char first[64], second[64];
  snprintf(first, sizeof first, "01\t%d\t窓B\r\n", static_cast<int>(reinterpret_cast<intptr_t>(b)));
  snprintf(second, sizeof second, "01\t%d\t窓A\r\n", static_cast<int>(reinterpret_cast<intptr_t>(a)));
  EXPECT_EQ(listed, std::string(first) + second + "01\t0\t最近開いたファイル\r\n02\t0\tC:\\docs\\a.txt\r\n");
  EXPECT_EQ(GetActiveWindow(), a);
  text_clear(history);
  text_release(history);
  DestroyWindow(a);
  DestroyWindow(b);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

}  // namespace
}  // namespace qx
