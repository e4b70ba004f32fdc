// Message boxes answer the keys a person presses: the default button, the accelerators Y and N,
// Tab between the buttons, Esc and the close box, Alt+F4, and the "do not show again" box.
#include "ui/message_box_win32.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/ask.h"
#include "core/ui_thread.h"
#include "gui_driver_win32.h"
#include "os/thread.h"
#include "ui/frame_win32.h"

namespace qx {
namespace {

using testing::alt;
using testing::close_request;
using testing::GuiDriver;
using testing::press;
using testing::Step;

// One keyboard scenario. flags hold the kind of box in the low bits, with kAskNoIsDefault or
// kAskIgnoreRow added; keys are the steps the driver sends; answer is what message_box must
// return.
struct Case {
  const char* name;
  uint32_t flags;
  std::vector<Step> keys;
  int answer;
};

TEST(MessageBoxes, AnswersTheKeysPressed) {
  const Case cases[] = {
      {"kind 0 Enter", 0, {press(VK_RETURN)}, kAskOk},
      {"kind 0 Y", 0, {press('Y')}, kAskOk},
      {"kind 0 Esc", 0, {press(VK_ESCAPE)}, kAskCancel},
      {"kind 1 Enter", 1, {press(VK_RETURN)}, kAskOk},
      {"kind 1 Y", 1, {press('Y')}, kAskOk},
      {"kind 1 N", 1, {press('N')}, kAskNo},
      {"kind 1 Esc", 1, {press(VK_ESCAPE)}, kAskCancel},
      {"kind 1 Tab Enter", 1, {press(VK_TAB), press(VK_RETURN)}, kAskNo},
      {"kind 1 Right Right Enter", 1, {press(VK_RIGHT), press(VK_RIGHT), press(VK_RETURN)}, kAskCancel},
      {"kind 1 close box", 1, {close_request()}, kAskCancel},
      {"kind 1 Alt+F4", 1, {alt(VK_F4)}, kAskCancel},
      {"kind 1 Alt+N", 1, {alt('N')}, kAskNo},
      {"kind 1 NO default Enter", 1 | kAskNoIsDefault, {press(VK_RETURN)}, kAskNo},
      {"kind 2 NO default Enter", 2 | kAskNoIsDefault, {press(VK_RETURN)}, kAskNo},
      {"kind 2 NO default Y", 2 | kAskNoIsDefault, {press('Y')}, kAskOk},
      {"kind 7 N", 7, {press('N')}, kAskNo},
      {"unknown kind acts as 1", 9, {press('N')}, kAskNo},
      {"ignore box checked", 1 | kAskIgnoreRow, {press('I'), press(VK_RETURN)}, kAskIgnore},
      {"ignore box checked twice", 1 | kAskIgnoreRow, {press('I'), press('I'), press(VK_RETURN)}, kAskOk},
      {"ignore box with NO", 1 | kAskIgnoreRow, {press('I'), press('N')}, kAskNo},
  };
  for (const Case& c : cases) {
    // A fresh driver for each case, built before message_box starts waiting, so its steps go to
    // the box that call shows.
    GuiDriver driver(c.keys);
    const int answer = message_box(c.flags, "メッセージの本文です。\n二行目");
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_TRUE(driver.finished()) << c.name << ": not every key went out";
    ASSERT_FALSE(driver.seen().empty()) << c.name << ": no message box appeared";
    // The first window the driver saw must be the box, recognised by its title.
    EXPECT_EQ(driver.seen().front(), L"QX Writing Editor") << c.name;
    // message_box must have destroyed its window before returning.
    EXPECT_EQ(frame_count(), 0) << c.name << ": the message box is still there";
  }
}

// -1 means the worker has not answered yet.
std::atomic<int> g_worker_answer{-1};
void ask_from_worker(void*) {
  g_worker_answer.store(ask_user(1 | kAskNoIsDefault, "別スレッドからの質問"));
}

// After register_ui_thread and install_message_boxes, ask_user on this thread shows a message box
// and takes N from the driver. The handler is removed again at the end with set_ask_handler.
TEST(MessageBoxes, AnswerTheEngineThroughTheAskSeam) {
  register_ui_thread();
  install_message_boxes();
  {
    GuiDriver driver({press('N')});
    EXPECT_EQ(ask_user(1, "質問"), kAskNo);
    EXPECT_FALSE(driver.seen().empty());
  }
  // Another thread gets its default button: no window of its own that no loop would serve.
  ASSERT_TRUE(os::start_thread(ask_from_worker, nullptr));
  // Polls for at most 500 × 10 ms, five seconds, and then checks whatever answer is there.
  for (int i = 0; i < 500 && g_worker_answer.load() < 0; ++i) os::sleep_ms(10);
  EXPECT_EQ(g_worker_answer.load(), kAskNo);
  // Answering from the worker must not leave a window behind.
  EXPECT_EQ(frame_count(), 0);
  set_ask_handler(nullptr, nullptr);
}

}  // namespace
}  // namespace qx
