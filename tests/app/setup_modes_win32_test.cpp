// The setup window's other modes through real messages: a help command shows its section of the
// release notes in the viewer, which Enter closes; the package mode replaces the setup menu and
// title and keeps the setup from starting.
#include <gtest/gtest.h>

#include <string>

#include "../ui/gui_driver_win32.h"
#include "app/app_windows_win32.h"
#include "app/setup_window_win32.h"
#include "core/ui_thread.h"
#include "support/ask_recorder.h"
#include "ui/frame_win32.h"
#include "ui/main_timer_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

std::string text_of_view(HWND view) {
  Text* t = view ? view_text(view) : nullptr;
  return t ? std::string(text_contents(t), text_length(t)) : "<no view>";
}

class SetupModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_ui_thread();
    ASSERT_NE(create_main_timer_window(), nullptr);
    window_ = open_application_window(QXID("CAB"), SW_SHOWNORMAL, false);
    ASSERT_NE(window_, nullptr) << "no setup window: is there a display?";
  }
  void TearDown() override {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  HWND window_ = nullptr;
};

TEST_F(SetupModesTest, HelpShowsItsSectionInTheViewerAndEnterClosesIt) {
  KillTimer(window_, kSetupTimer);
  SetupWindow* s = setup_window(window_);
  ASSERT_NE(s, nullptr);
  s->notes =
      "はじめに\r\n"
      "＿∥.a.help.setup∥＿\r\n"
      "セットアップの説明\r\n"
      "＿∥.a.help.update∥＿\r\n"
      "更新の説明\r\n";
  std::string shown;
  testing::GuiDriver driver({std::function<void()>([&] {
                               shown =
                                   text_of_view(frame_part(testing::GuiDriver::focused_frame(), kChildMain));
                             }),
                             testing::press(VK_RETURN)});
  SendMessageW(window_, kMsgCommand, QXID("HLPSUP"), 0);
  EXPECT_TRUE(driver.finished());
  ASSERT_FALSE(driver.seen().empty()) << "no help window";
  EXPECT_EQ(driver.seen().front(), L"QXW2\x306B\x3064\x3044\x3066");  // QXW2について
  EXPECT_EQ(shown.find("セットアップの説明"), 0u) << shown;
  EXPECT_EQ(shown.find("更新"), std::string::npos) << shown;
  EXPECT_EQ(frame_count(), 1) << "the help window is still there";
}

TEST_F(SetupModesTest, PackageModeReplacesTheSetupMenuAndStopsTheSetup) {
  // Any command of the package mode, also a build given without -cab (which here fails at its
  // first file: this prefix has no build folders), keeps the timer from starting the setup.
  test::AskRecorder asked;
  for (const char* name : {"CAB", "NEWNE"}) {
    const Id command = pack_identifier(name);
    if (!IsWindow(window_)) window_ = open_application_window(QXID("CAB"), SW_SHOWNORMAL, false);
    deliver_command(window_, command, 0, false);
    testing::pump_until([] { return false; }, 1500);
    ASSERT_TRUE(IsWindow(window_)) << name << ": the setup started after all";
    wchar_t title[64];
    GetWindowTextW(window_, title, 64);
    EXPECT_STREQ(title, L"QX Writing Editor 2 CAB\x4F5C\x6210") << name;  // CAB作成
    const std::string menu = text_of_view(frame_part(window_, kChildMenu));
    EXPECT_NE(menu.find("CAB(必要セット)の作成(&2)"), std::string::npos) << name;
    EXPECT_EQ(menu.find("セットアップ開始"), std::string::npos) << name;
    DestroyWindow(window_);
  }
  EXPECT_NE(asked.all().find("fail: c:\\qxr\\qxw2\\qxwrite.exe"), std::string::npos) << asked.all();
}

}  // namespace
}  // namespace qx
