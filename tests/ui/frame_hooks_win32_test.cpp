// The hooks of a frame through real window messages: HOOK runs before the default dialog hook,
// HOOKT after it, HOOKR sets the answer, a declining hook is never called, and a hook may
// remove itself while the list is being walked.
#include <gtest/gtest.h>

#include <string>

#include "ui/frame_win32.h"
#include "ui/window_messages.h"

namespace qx {
namespace {

std::string g_calls;

LRESULT front(HWND, UINT m, WPARAM, LPARAM, void*) {
  if (m == kMsgCommand || m == WM_APP) g_calls += "front ";
  return 0;
}
LRESULT back(HWND, UINT m, WPARAM, LPARAM, void*) {
  if (m == kMsgCommand || m == WM_APP) g_calls += "back ";
  return 0;
}
LRESULT never(HWND, UINT, WPARAM, LPARAM, void*) {
  g_calls += "declining ";
  return 1;
}
LRESULT answers(HWND frame, UINT m, WPARAM, LPARAM, void*) {
  if (m != WM_APP + 1) return 0;
  set_hook_result(frame, 42);
  return 1;
}
LRESULT leaves(HWND frame, UINT m, WPARAM, LPARAM, void*) {
  if (m != WM_APP) return 0;
  g_calls += "leaves ";
  remove_frame_hook(frame, leaves, nullptr);
  return 0;
}

TEST(FrameHooks, RunInTheirOrderAroundTheDefaultHook) {
  HWND f = new_dialog_frame();
  ASSERT_NE(f, nullptr) << "no window: is there a display?";
  add_frame_hook(f, back, nullptr, true);
  add_frame_hook(f, front, nullptr, false);
  add_frame_hook(f, never, nullptr, false, true);
  add_frame_hook(f, answers, nullptr, false);
  ShowWindow(f, SW_SHOW);

  // A message nobody answers passes every hook, front to back.
  g_calls.clear();
  SendMessageW(f, WM_APP, 0, 0);
  EXPECT_EQ(g_calls, "front back ");

  // HOOKR: the answer set during the call is the frame's answer.
  EXPECT_EQ(SendMessageW(f, WM_APP + 1, 0, 0), 42);

  // A command ends the run in the default hook: the hook added at the end never sees it.
  g_calls.clear();
  PostMessageW(f, kMsgCommand, QXID("DONE"), 0);
  EXPECT_EQ(run_modal(f), QXID("DONE"));
  EXPECT_EQ(g_calls, "front ");

  // A hook that removes itself while called is gone for the next message only.
  add_frame_hook(f, leaves, nullptr, false);
  g_calls.clear();
  SendMessageW(f, WM_APP, 0, 0);
  SendMessageW(f, WM_APP, 0, 0);
  EXPECT_EQ(g_calls, "leaves front back front back ");
  close_frame(f);
}

TEST(FrameHooks, PrivateIdentifiersAscendAndRunOut) {
  HWND f = new_dialog_frame();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(frame_private_id(f, true), 31000);
  EXPECT_EQ(frame_private_id(f, true), 31001);
  EXPECT_EQ(frame_private_id(f, false), 3024);
  for (int i = 3025; i <= 4023; ++i) ASSERT_EQ(frame_private_id(f, false), i);
  EXPECT_EQ(frame_private_id(f, false), 0);
  EXPECT_EQ(frame_private_id(f, true), 31002);
  close_frame(f);
}

}  // namespace
}  // namespace qx
