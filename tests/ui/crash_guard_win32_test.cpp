// A fault inside a frame's handling ends that handling, reports code, address and stack, and
// ends the program's loop instead of the process.
#include "ui/crash_guard_win32.h"

#include <gtest/gtest.h>

#include "ui/frame_win32.h"

namespace qx {
namespace {

CrashInfo g_info;
int g_reports = 0;

void record(const CrashInfo& info) {
  g_info = info;
  ++g_reports;
}

LRESULT faults(HWND, UINT m, WPARAM, LPARAM, void*) {
  if (m != WM_APP) return 0;
  volatile uintptr_t address = 0;
  volatile uint32_t marker = 0x5AFE5AFE;  // on the faulting stack, for the dump to show
  *reinterpret_cast<volatile int*>(address) = static_cast<int>(marker);
  return 1;
}

TEST(CrashGuard, AFaultEndsTheHandlingAndTheLoop) {
  set_crash_handler(record);
  HWND f = new_dialog_frame();
  ASSERT_NE(f, nullptr) << "no window: is there a display?";
  add_frame_hook(f, faults, nullptr, false);
  EXPECT_EQ(SendMessageW(f, WM_APP, 0, 0), 0);  // the frame answers 0
  ASSERT_EQ(g_reports, 1);
  EXPECT_EQ(g_info.code, 0xC0000005u);
  const auto base = reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr));
  EXPECT_GT(g_info.address, base) << "the address is not in the program";
  bool marker = false;
  for (uint32_t word : g_info.stack) marker |= word == 0x5AFE5AFE;
  EXPECT_TRUE(marker) << "the stack dump does not show the faulting frame";
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop was not told to end";

  // The program goes on: the same frame handles the next message, and faults again.
  EXPECT_EQ(SendMessageW(f, WM_NULL, 0, 0), 0);
  SendMessageW(f, WM_APP, 0, 0);
  EXPECT_EQ(g_reports, 2);
  PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);

  // Without the guard the fault would end the process; the switch is honoured.
  set_crash_guard_enabled(false);
  EXPECT_FALSE(crash_guard_enabled());
  set_crash_guard_enabled(true);
  close_frame(f);
  set_crash_handler(nullptr);
}

}  // namespace
}  // namespace qx
