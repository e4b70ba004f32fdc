// The setup window through real messages: it opens with its title, menu and status view, its
// timer starts the setup (the wizard) half a second later, UNINST stops that timer and refuses a
// folder that holds no installation, it answers the query for its application, takes strings
// from this and other processes, and EXIT ends the program's loop.
#include "app/setup_window_win32.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "../ui/gui_driver_win32.h"
#include "app/app_windows_win32.h"
#include "app/message_loop_win32.h"
#include "core/ask.h"
#include "core/record.h"
#include "core/ui_thread.h"
#include "ui/frame_win32.h"
#include "ui/main_timer_win32.h"
#include "ui/string_messages.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

// Runs the thread's messages for ms milliseconds.
void pump(DWORD ms) {
  testing::pump_until([] { return false; }, ms);
}

// A thread timer that fires inside the wizard's modal loop: it notes that the wizard appeared and
// cancels it, as a person pressing Cancel would.
bool g_wizard_seen = false;
void CALLBACK cancel_wizard(HWND, UINT, UINT_PTR, DWORD) {
  HWND sheet = GetActiveWindow();
  wchar_t cls[16] = {};
  if (sheet) GetClassNameW(sheet, cls, 16);
  if (sheet && std::wstring(cls) == L"#32770" && IsWindowVisible(sheet)) {
    g_wizard_seen = true;
    PropSheet_PressButton(sheet, PSBTN_CANCEL);
  }
}

// Watches for the wizard while it lives.
struct WizardWatch {
  WizardWatch() {
    g_wizard_seen = false;
    timer = SetTimer(nullptr, 0, 100, cancel_wizard);
  }
  ~WizardWatch() { KillTimer(nullptr, timer); }
  UINT_PTR timer;
};

class SetupWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_ui_thread();
    ASSERT_NE(create_main_timer_window(), nullptr);
  }
  void TearDown() override {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  HWND open() {
    window_ = open_application_window(QXID("CAB"), SW_SHOWNORMAL, false);
    EXPECT_NE(window_, nullptr) << "no setup window: is there a display?";
    return window_;
  }
  HWND window_ = nullptr;
};

TEST_F(SetupWindowTest, OpensAndStartsTheSetupAfterHalfASecond) {
  HWND w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(IsWindowVisible(w));
  wchar_t title[64];
  GetWindowTextW(w, title, 64);
  EXPECT_STREQ(title, L"QX Writing Editor 2 \x30BB\x30C3\x30C8\x30A2\x30C3\x30D7");  // セットアップ
  HWND menu = frame_part(w, kChildMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(std::string(text_contents(view_text(menu))).find("ステータス表示(&T)"), std::string::npos);
  SetupWindow* s = setup_window(w);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(frame_part(w, kChildMain), s->status_view);
  // The test program's name holds "setup", and it does not lie in the program-files folder.
  EXPECT_EQ(record_get_int(s->plan, QXID("COMMON")), 1);
  EXPECT_EQ(record_get_int(s->plan, QXID("REGEXE")), 1);
  EXPECT_EQ(find_application_window(QXID("CAB")), w);
  EXPECT_EQ(find_application_window(QXID("EDITOR")), nullptr);

  WizardWatch watch;
  pump(200);
  EXPECT_FALSE(g_wizard_seen) << "the setup started too early";
  pump(3000);
  EXPECT_TRUE(g_wizard_seen) << "timer 101 did not start the setup";
  // A cancelled wizard ends the setup run, and the window closes itself.
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(SetupWindowTest, UninstallStopsTheTimer) {
  HWND w = open();
  ASSERT_NE(w, nullptr);
  WizardWatch watch;
  std::string asked;
  set_ask_handler(
      [](uint32_t flags, const char* message, void* out) {
        *static_cast<std::string*>(out) += message;
        return ask_default_answer(flags);
      },
      &asked);
  // The test program's folder holds no installation: the uninstall says so and deletes nothing.
  deliver_command(w, QXID("UNINST"), 0, false);
  pump(1200);
  set_ask_handler(nullptr, nullptr);
  EXPECT_FALSE(asked.empty()) << "the uninstall did not tell why it stopped";
  EXPECT_FALSE(g_wizard_seen) << "the setup started after all";
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(SetupWindowTest, TakesStringsFromThisAndOtherProcesses) {
  HWND w = open();
  ASSERT_NE(w, nullptr);
  SetupWindow* s = setup_window(w);
  deliver_string(w, QXID("EXT"), ".html", false);
  pump(100);
  ASSERT_NE(s->extension, nullptr);
  EXPECT_STREQ(text_contents(s->extension), ".html");
  // As another instance sends it: byte groups in messages.
  for (const StringPartMessage& m : string_part_messages(QXID("EXT"), ".markdown", 9)) {
    PostMessageW(w, m.message, m.wparam, static_cast<LPARAM>(m.lparam));
  }
  pump(100);
  EXPECT_STREQ(text_contents(s->extension), ".markdown");
  // A string message whose token was never handed out is not followed.
  Text* foreign = text_copy(".evil");
  PostMessageW(w, kMsgString, QXID("EXT"), reinterpret_cast<LPARAM>(foreign));
  pump(100);
  EXPECT_STREQ(text_contents(s->extension), ".markdown");
  text_release(foreign);
}

TEST_F(SetupWindowTest, ExitEndsTheProgramsLoop) {
  HWND w = open();
  ASSERT_NE(w, nullptr);
  PostMessageW(w, kMsgCommand, QXID("EXIT"), 0);
  EXPECT_EQ(message_loop(), 1);  // returns once the last top-level frame is gone
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(frame_count(), 0);
}

}  // namespace
}  // namespace qx
