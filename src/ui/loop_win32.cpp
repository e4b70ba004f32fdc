// The message fetch shared by the program's loop and the modal loops.
#include "ui/loop_win32.h"

#include <imm.h>

#include "core/identifier.h"
#include "ui/main_timer_win32.h"
#include "ui/view_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

LoopSettings g_settings;
TraceSink g_trace = nullptr;
// Counts every WM_KEYDOWN and WM_SYSKEYDOWN fetched, including swallowed ones.
uint32_t g_key_downs = 0;
// A one-shot target, given up on the next WM_KEYDOWN whatever its key.
HWND g_ime_target = nullptr;
bool g_ime_shift_on = false;
// The view that last took a caret-blink message, until take_caret_mark clears it.
HWND g_caret_marked = nullptr;

constexpr UINT kCaretBlink = 0x118;  // the system timer that blinks carets

bool repeats(UINT vk) {
  // With repeat_all every key repeats except Ctrl and Alt; otherwise only page and arrow keys do.
  if (g_settings.repeat_all) return vk != VK_CONTROL && vk != VK_MENU;
  return vk == VK_PRIOR || vk == VK_NEXT || (vk >= VK_LEFT && vk <= VK_DOWN);
}

// False when the message is used up here.
bool input_method_key(MSG* msg) {
  if (g_ime_target) {
    HWND target = g_ime_target;
    g_ime_target = nullptr;
    // A vanished target lets the message go on.
    if (!IsWindow(target)) return true;
    if (msg->wParam == VK_PROCESSKEY) {
      // A key the input method processed is resent to the target with its real virtual key, and
      // the original is swallowed.
      SendMessageW(target, WM_KEYDOWN, ImmGetVirtualKey(msg->hwnd), msg->lParam);
      return false;
    }
    // Shift sends IMEON when the target asked for it, and the key still goes on.
    if (msg->wParam == VK_SHIFT && g_ime_shift_on) SendMessageW(target, kMsgNotify, QXID("IMEON"), 0);
    return true;
  }
  if (msg->wParam == VK_PROCESSKEY && is_view(GetFocus())) {
    const UINT vk = ImmGetVirtualKey(msg->hwnd);
    // A nonzero reply from the focused view swallows the key.
    if (SendMessageW(GetFocus(), kMsgNotify, QXID("IMEKEY"), vk)) return false;
  }
  return true;
}

}  // namespace

LoopSettings& loop_settings() {
  return g_settings;
}
void set_trace_sink(TraceSink sink) {
  g_trace = sink;
}
uint32_t key_down_count() {
  return g_key_downs;
}

void set_input_method_target(HWND window, bool shift_turns_on) {
  g_ime_target = window;
  g_ime_shift_on = shift_turns_on;
}

bool take_caret_mark(HWND window) {
  // Returns true once per mark, and only for the window that took it.
  if (!window || window != g_caret_marked) return false;
  g_caret_marked = nullptr;
  return true;
}

bool fetch_message(MSG* msg) {
  for (;;) {
    const BOOL got = GetMessageW(msg, nullptr, 0, 0);
    // WM_QUIT (0) or an error (-1) ends the loop.
    if (got == 0 || got == -1) return false;
    if (msg->message == WM_KEYDOWN && g_settings.key_repeat && repeats(static_cast<UINT>(msg->wParam))) {
      // Bit 30 of lParam is the previous key state, set on auto-repeat, so a held key waits
      // next_delay.
      const bool held = (msg->lParam & (1 << 30)) != 0;
      // Each virtual key gets its own timer, offset from kKeyRepeatTimerBase.
      start_main_timer(kKeyRepeatTimerBase + static_cast<UINT>(msg->wParam),
                       held ? g_settings.next_delay : g_settings.first_delay);
    }
    // The trace sees every message, even those swallowed below.
    if (g_settings.trace && g_trace) g_trace(*msg);
    if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) ++g_key_downs;
    // A swallowed key-down makes the loop fetch the next message.
    if (msg->message == WM_KEYDOWN && !input_method_key(msg)) continue;
    if (msg->message == kCaretBlink && is_view(GetFocus())) {
      g_caret_marked = GetFocus();
      // A nonzero reply from the view swallows the blink; the mark stays set either way.
      if (SendMessageW(GetFocus(), kMsgNotify, QXID("CARET"), 0)) continue;
    }
    return true;
  }
}

}  // namespace qx
