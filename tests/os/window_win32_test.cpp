// The test runner's virtual display: a top-level window really appears, and Japanese text
// round-trips through its title with code page 932 named explicitly.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, m, wp, lp); }

TEST(Display, TopLevelWindowAppears) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"TXTESTWND";
  ASSERT_NE(RegisterClassW(&wc), 0);
  wchar_t title[32];
  ASSERT_GT(MultiByteToWideChar(932, 0, "表示テスト", -1, title, 32), 0);
  HWND w = CreateWindowExW(0, L"TXTESTWND", title, WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr, nullptr,
                           wc.hInstance, nullptr);
  ASSERT_NE(w, nullptr) << "no window: is there a display?";
  ShowWindow(w, SW_SHOW);
  UpdateWindow(w);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(FindWindowW(L"TXTESTWND", nullptr), w);
  wchar_t back[32];
  GetWindowTextW(w, back, 32);
  EXPECT_STREQ(back, title);
  DestroyWindow(w);
}

}  // namespace
