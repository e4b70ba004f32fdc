// The message loop and the thread hooks. The hooks run while the system is taking a message out
// of the queue, before it is accepted: nothing that could run a message loop of its own may run
// in them, so keys that they take for a view are posted back and handled by the loop.
#include "app/message_loop_win32.h"

#include <windows.h>

#include "ui/frame_win32.h"
#include "ui/loop_win32.h"
#include "ui/popup_win32.h"
#include "ui/tip_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"

namespace qx {

namespace {

HHOOK g_keyboard_hook = nullptr;
HHOOK g_message_hook = nullptr;

LRESULT CALLBACK keyboard_hook(int code, WPARAM vk, LPARAM flags) {
  if (code != HC_ACTION) return CallNextHookEx(g_keyboard_hook, code, vk, flags);
  const bool context = (flags & (1 << 29)) != 0;  // Alt is down
  const bool released = (flags & (1u << 31)) != 0;
  HWND focus = GetFocus();
  if (is_view(focus) && is_own_window(focus)) {
    const UINT message =
        context ? (released ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (released ? WM_KEYUP : WM_KEYDOWN);
    const bool captured = current_popup() || tip_window() || GetCapture();
    if (message == WM_SYSKEYDOWN || captured) {
      PostMessageW(focus, message, vk, flags);
      return 1;
    }
  }
  return CallNextHookEx(g_keyboard_hook, code, vk, flags);
}

LRESULT CALLBACK message_hook(int code, WPARAM remove, LPARAM lp) {
  const MSG* msg = reinterpret_cast<const MSG*>(lp);
  if (code == HC_ACTION && (msg->message == WM_LBUTTONDOWN || msg->message == WM_NCLBUTTONDOWN)) {
    if (HWND popup = current_popup()) {
      POINT pt;
      GetCursorPos(&pt);
      if (!is_in_popup(msg->hwnd) && !is_in_popup(WindowFromPoint(pt))) close_popup(popup);
    }
  }
  return CallNextHookEx(g_message_hook, code, remove, lp);
}

}  // namespace

int message_loop() {
  if (frame_count() == 0) PostQuitMessage(0);
  MSG msg;
  while (fetch_message(&msg)) {
    if (toolkit_pretranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 1;
}

void install_thread_hooks() {
  const DWORD thread = GetCurrentThreadId();
  if (!g_keyboard_hook) g_keyboard_hook = SetWindowsHookExW(WH_KEYBOARD, keyboard_hook, nullptr, thread);
  if (!g_message_hook) g_message_hook = SetWindowsHookExW(WH_GETMESSAGE, message_hook, nullptr, thread);
}

}  // namespace qx
