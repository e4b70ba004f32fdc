// The main timer window and what each of its timers does.
#include "ui/main_timer_win32.h"

#include <vector>

#include "core/debug.h"
#include "core/identifier.h"
#include "core/status.h"
#include "ui/popup_win32.h"
#include "ui/status_message_win32.h"
#include "ui/status_window_win32.h"
#include "ui/tip_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

// Window class of the main timer window; create_main_timer_window also accepts a registration of
// this name that already exists.
constexpr wchar_t kClassMainTimer[] = L"TXMAINTIMER";

// One queued broadcast line: post_broadcast posts a and b in one message and c and d in the other.
struct Broadcast {
  int32_t a, b, c, d;
};

// Null before creation and after destruction; start_main_timer and stop_main_timer do nothing
// while it is null.
HWND g_window = nullptr;
std::vector<Broadcast> g_broadcasts;
// The view under the pointer, and (g_hover_since) the tick count at which hover_started last
// changed it.
HWND g_hovered = nullptr;
DWORD g_hover_since = 0;
// Each slot holds the action for the timer number at the same index of kActionTimers; a null slot
// makes its timer do nothing.
DeferredAction g_actions[6] = {};
constexpr UINT kActionTimers[6] = {80, 81, 83, 85, 91, 95};
PopupMaker g_popup_maker = nullptr;
void* g_popup_arg = nullptr;
HWND g_deferred_popup = nullptr;
bool g_flag = false;
HWND g_ctrl_pending = nullptr;
uint64_t g_local_time = 0;
MainTimerHandler g_handler = nullptr;

// Index of id in kActionTimers, or -1 for any other number; for example, 83 gives 2.
int action_slot(UINT id) {
  for (int i = 0; i < 6; ++i) {
    if (kActionTimers[i] == id) return i;
  }
  return -1;
}

// Local wall-clock time as a FILETIME count of 100-nanosecond intervals, with the high word
// shifted above the low word.
uint64_t local_file_time() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  FILETIME ft;
  SystemTimeToFileTime(&st, &ft);
  return static_cast<uint64_t>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime;
}

// EnumThreadWindows callback whose line argument carries a Broadcast pointer; returning TRUE keeps
// the enumeration going over the thread's top-level windows, and only frames are posted to.
BOOL CALLBACK post_broadcast(HWND w, LPARAM line) {
  const auto* b = reinterpret_cast<const Broadcast*>(line);
  if (has_class(w, kClassFrame)) {
    PostMessageW(w, kMsgBroadcastHigh, static_cast<WPARAM>(b->a), b->b);
    PostMessageW(w, kMsgBroadcastLow, static_cast<WPARAM>(b->c), b->d);
  }
  return TRUE;
}

// Unsigned subtraction keeps the 200 ms test right when the tick count wraps. With the 300 ms
// timer, a hover that starts at tick 1000 posts TIP at the first tick from 1200 on, and again at
// every tick while the pointer stays; leaving the view clears the hover and hides the tip.
void hover_tick() {
  if (!g_hovered || GetTickCount() - g_hover_since < 200) return;
  POINT pt;
  GetCursorPos(&pt);
  if (!IsWindow(g_hovered) || WindowFromPoint(pt) != g_hovered) {
    g_hovered = nullptr;
    hide_tip();
    return;
  }
  PostMessageW(g_hovered, kMsgNotify, QXID("TIP"), 0);
}

// A negative key state means Ctrl is still down, so the check runs again after 50 ms. The pending
// window is cleared first, so it is dropped without being told when the focus has no parent.
void ctrl_tick() {
  if (GetKeyState(VK_CONTROL) < 0) {
    start_main_timer(kTimerCtrlRelease, 50);
    return;
  }
  HWND pending = g_ctrl_pending;
  g_ctrl_pending = nullptr;
  HWND parent = GetParent(GetFocus());
  if (!parent) return;
  const LRESULT answer = SendMessageW(parent, kMsgNotify, QXID("GETPOP"), 0);
  if (pending && IsWindow(pending)) SendMessageW(pending, kMsgNotify, QXID("AFTER"), answer);
  SetFocus(parent);
}

void timer(UINT id) {
  switch (id) {
    case kTimerBroadcast: {
      // The queue is swapped out first, so lines queued while posting wait for the next 200 ms
      // tick and are not looped over.
      std::vector<Broadcast> lines;
      lines.swap(g_broadcasts);
      for (const Broadcast& b : lines)
        EnumThreadWindows(GetCurrentThreadId(), post_broadcast, reinterpret_cast<LPARAM>(&b));
      return;
    }
    case kTimerHover:
      hover_tick();
      return;
    case kTimerClock:
      g_local_time = local_file_time();
      return;
    case kTimerFlush:
      flush_status_bar();
      status_flush();
      debug_queue(QXID("FLUSH"));
      return;
    default:
      break;
  }
  // The one-shot timers stop before they act, so that an action may arm its timer again.
  stop_main_timer(id);
  switch (id) {
    case kTimerStatusRefresh:
      refresh_status_window();
      return;
    case kTimerPopup:
      // The maker is cleared even when it was null, so one defer_popup makes at most one pop-up.
      if (g_popup_maker) g_deferred_popup = g_popup_maker(g_popup_arg);
      g_popup_maker = nullptr;
      return;
    case kTimerDeferredFlag:
      g_flag = false;
      return;
    case kTimerCtrlRelease:
      ctrl_tick();
      return;
    default:
      break;
  }
  // The timer is already stopped, so the action runs once unless it arms its timer again.
  if (const int slot = action_slot(id); slot >= 0) {
    if (DeferredAction action = g_actions[slot]) action();
    return;
  }
  // Key-repeat timers are numbered 1000 plus the key code (1038 for code 38), and the key-down
  // goes to the focus only while the key is still held. Like the other one-shots, the timer was
  // stopped above, so a further repeat needs it armed again.
  if (id > kKeyRepeatTimerBase && id < kKeyRepeatTimerBase + 256) {
    const UINT vk = id - kKeyRepeatTimerBase;
    HWND focus = GetFocus();
    if (GetKeyState(static_cast<int>(vk)) < 0 && focus) PostMessageW(focus, WM_KEYDOWN, vk, 0x40000001);
  }
}

LRESULT CALLBACK main_timer_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_TIMER) {
    timer(static_cast<UINT>(wp));
    return 0;
  }
  // Clearing here keeps g_window from naming a dead window, however the window comes to be
  // destroyed.
  if (m == WM_DESTROY && g_window == w) g_window = nullptr;
  LRESULT result = 0;
  // Only messages from WM_USER up reach the handler; when the handler answers false, the message
  // falls through to the default procedure.
  if (m >= WM_USER && g_handler && g_handler(m, wp, lp, &result)) return result;
  return DefWindowProcW(w, m, wp, lp);
}

}  // namespace

HWND create_main_timer_window() {
  // Later calls return the existing window and set no new timers.
  if (g_window) return g_window;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = main_timer_proc;
  wc.hInstance = toolkit_instance();
  wc.lpszClassName = kClassMainTimer;
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  g_window = CreateWindowExW(0, kClassMainTimer, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             toolkit_instance(), nullptr);
  if (!g_window) return nullptr;
  // Seeded here so that cached_local_time has a value before the first clock tick.
  g_local_time = local_file_time();
  SetTimer(g_window, kTimerBroadcast, 200, nullptr);
  SetTimer(g_window, kTimerHover, 300, nullptr);
  SetTimer(g_window, kTimerClock, 1000, nullptr);
  SetTimer(g_window, kTimerFlush, 1000, nullptr);
  return g_window;
}

HWND main_timer_window() {
  return g_window;
}

void destroy_main_timer_window() {
  if (g_window) DestroyWindow(g_window);
  g_window = nullptr;
}

// SetTimer with an id that is already running replaces that timer, so calling this restarts the
// countdown.
void start_main_timer(UINT id, UINT ms) {
  if (g_window) SetTimer(g_window, id, ms, nullptr);
}

void stop_main_timer(UINT id) {
  if (g_window) KillTimer(g_window, id);
}

void queue_broadcast(int32_t a, int32_t b, int32_t c, int32_t d) {
  g_broadcasts.push_back({a, b, c, d});
}

void hover_started(HWND view) {
  if (view == g_hovered) return;
  g_hovered = view;
  g_hover_since = GetTickCount();
}

// Only the six action timer numbers are accepted. A new action replaces the slot's earlier one and
// restarts its countdown.
bool set_deferred_action(UINT id, DeferredAction action, UINT ms) {
  const int slot = action_slot(id);
  if (slot < 0) return false;
  g_actions[slot] = action;
  start_main_timer(id, ms);
  return true;
}

// A second call before the 1 ms timer fires replaces the maker and its argument, so only the last
// request is made.
void defer_popup(PopupMaker make, void* arg) {
  g_popup_maker = make;
  g_popup_arg = arg;
  start_main_timer(kTimerPopup, 1);
}

// The pop-up made last may have been destroyed since; IsWindow turns that case into null.
HWND deferred_popup() {
  return g_deferred_popup && IsWindow(g_deferred_popup) ? g_deferred_popup : nullptr;
}

void set_deferred_flag(UINT ms) {
  g_flag = true;
  start_main_timer(kTimerDeferredFlag, ms);
}

bool deferred_flag() {
  return g_flag;
}

void wait_for_ctrl_release(HWND pending) {
  g_ctrl_pending = pending;
  start_main_timer(kTimerCtrlRelease, 50);
}

uint64_t cached_local_time() {
  // Zero until create_main_timer_window seeds it, and in that case the time is read on the spot.
  return g_local_time ? g_local_time : local_file_time();
}

void set_main_timer_handler(MainTimerHandler handler) {
  g_handler = handler;
}

}  // namespace qx
