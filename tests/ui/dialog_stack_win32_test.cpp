// The dialog stack through real window messages: nesting stops at twenty with CANCEL and a
// status line, only the last dialog opened may end, and the end of the program's loop ends
// every modal run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/status.h"
#include "core/ui_thread.h"
#include "ui/frame_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

std::string status_text() {
  Text* log = status_log();
  return std::string(text_contents(log), static_cast<size_t>(text_length(log)));
}

HWND shown_dialog(FrameHookProc hook, void* data) {
  HWND f = new_dialog_frame();
  EXPECT_NE(f, nullptr) << "no dialog window: is there a display?";
  if (!f) return nullptr;
  if (hook) add_frame_hook(f, hook, data, false);
  ShowWindow(f, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(f));
  return f;
}

struct Nesting {
  int deepest = 0;
  int shown = 0;
  Id refused = 0;
  int ended_ok = 0;
};

// Each dialog, once its modal loop runs, opens the next one inside it; at the bottom one more
// is tried, then every level ends itself.
LRESULT nest(HWND frame, UINT m, WPARAM, LPARAM, void* data) {
  if (m != kMsgCreate) return 0;
  auto* n = static_cast<Nesting*>(data);
  ++n->shown;
  n->deepest = std::max(n->deepest, dialog_depth());
  HWND inner = shown_dialog(dialog_depth() < kMaxDialogDepth ? nest : nullptr, n);
  const Id r = run_modal(inner);
  if (dialog_depth() == kMaxDialogDepth) {
    n->refused = r;
  } else if (r == QXID("OK")) {
    ++n->ended_ok;
  }
  close_frame(inner);
  PostMessageW(frame, kMsgCommand, QXID("OK"), 0);
  return 1;
}

TEST(DialogStack, RefusesTheTwentyFirstDialog) {
  register_ui_thread();
  Nesting n;
  HWND outer = shown_dialog(nest, &n);
  EXPECT_EQ(run_modal(outer), QXID("OK"));
  close_frame(outer);
  EXPECT_EQ(n.deepest, kMaxDialogDepth);
  EXPECT_EQ(n.shown, kMaxDialogDepth);
  EXPECT_EQ(n.refused, QXID("CANCEL"));
  EXPECT_EQ(n.ended_ok, kMaxDialogDepth - 1);
  EXPECT_NE(status_text().find("これ以上ダイアログを開けません\r\n"), std::string::npos);
  EXPECT_EQ(dialog_depth(), 0);
  EXPECT_EQ(frame_count(), 0);
}

struct Order {
  HWND outer = nullptr;
  bool refused = false;
  bool outer_still_running = false;
  Id inner_result = 0;
};

// Inside the inner dialog: the outer one is told to end, as a click on its button would; it
// must not. Then the inner one ends.
LRESULT inner_tries_outer(HWND frame, UINT m, WPARAM, LPARAM, void* data) {
  if (m != kMsgCreate) return 0;
  auto* o = static_cast<Order*>(data);
  o->refused = !end_modal(o->outer, QXID("OK"));
  SendMessageW(o->outer, kMsgCommand, QXID("YES"), 0);  // a button of the outer dialog
  o->outer_still_running = (frame_flags(o->outer) & kFrameRunning) != 0;
  PostMessageW(frame, kMsgCommand, QXID("NO"), 0);
  return 1;
}

LRESULT outer_opens_inner(HWND frame, UINT m, WPARAM, LPARAM, void* data) {
  if (m != kMsgCreate) return 0;
  auto* o = static_cast<Order*>(data);
  HWND inner = shown_dialog(inner_tries_outer, o);
  o->inner_result = run_modal(inner);
  close_frame(inner);
  PostMessageW(frame, kMsgCommand, QXID("CANCEL"), 0);
  return 1;
}

TEST(DialogStack, OnlyTheLastDialogOpenedEnds) {
  register_ui_thread();
  const size_t before = status_text().size();
  Order o;
  o.outer = shown_dialog(outer_opens_inner, &o);
  const Id outer_result = run_modal(o.outer);
  close_frame(o.outer);
  EXPECT_TRUE(o.refused);
  EXPECT_TRUE(o.outer_still_running);
  EXPECT_EQ(o.inner_result, QXID("NO"));
  EXPECT_EQ(outer_result, QXID("CANCEL")) << "the outer dialog kept an end it was refused";
  const std::string added = status_text().substr(before);
  EXPECT_NE(added.find("ダイアログは、最後に開いた順から閉じてください\r\n"), std::string::npos);
}

LRESULT quit_inside(HWND frame, UINT m, WPARAM, LPARAM, void*) {
  if (m != kMsgCreate) return 0;
  // A second run of a running frame is refused at once.
  EXPECT_EQ(run_modal(frame), 0u);
  PostQuitMessage(3);
  return 1;
}

TEST(DialogStack, TheEndOfTheLoopEndsTheRun) {
  HWND f = shown_dialog(quit_inside, nullptr);
  EXPECT_EQ(run_modal(f), QXID("CANCEL"));
  MSG msg;
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the end was swallowed";
  EXPECT_EQ(msg.wParam, 3u);
  close_frame(f);
}

}  // namespace
}  // namespace qx
