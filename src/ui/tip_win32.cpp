// The tip pop-up: placement by its switches, its view, and the keys that close or drive it.
#include "ui/tip_win32.h"

#include <algorithm>

#include "core/text.h"
#include "ui/tip_switches.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"
#include "ui/window_messages.h"
#include "ui/window_procs_win32.h"

namespace qx {

namespace {

// Timer identifier on the tip window for the TIME switch.
constexpr UINT_PTR kTimeTimer = 1;

// The single tip window and its view, shared by every tip; tip_proc clears both when the window is
// destroyed.
HWND g_tip = nullptr;
HWND g_view = nullptr;
// Switches of the tip now shown, read by tip_key; hide_tip sets them back to 0.
uint32_t g_switches = 0;

HWND ensure_window() {
  if (g_tip && IsWindow(g_tip)) return g_tip;
  if (!register_toolkit_classes()) return nullptr;
  HWND owner = main_window();
  if (!owner) owner = GetActiveWindow();
  // WS_EX_NOACTIVATE here and MA_NOACTIVATE in tip_proc leave the focus in the window the user
  // types in. The owner is the main window, else the active one.
  g_tip = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassTipBase, L"",
                          WS_POPUP | WS_BORDER, 0, 0, 10, 10, owner, nullptr, toolkit_instance(), nullptr);
  return g_tip;
}

// The view for the kind of tip: a read-only text, or lines to choose from for a completion list.
HWND ensure_view(bool list, Text* text) {
  const ViewKind kind = list ? ViewKind::kLines : ViewKind::kText;
  // A view is reused only when it is of the same kind; otherwise it is destroyed and made again
  // with the new text.
  if (g_view && IsWindow(g_view) && view_kind(g_view) == kind) {
    view_set_text(g_view, text);
    return g_view;
  }
  if (g_view && IsWindow(g_view)) DestroyWindow(g_view);
  ViewSetup setup;
  setup.kind = kind;
  setup.child = kChildMain;
  setup.text = text;
  g_view = create_view(g_tip, setup);
  if (g_view && !list) {
    // A tip never scrolls: it is as large as its text.
    SetWindowLongW(g_view, GWL_STYLE, GetWindowLongW(g_view, GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL));
    // SWP_FRAMECHANGED makes the removed scroll-bar styles take effect.
    SetWindowPos(g_view, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  return g_view;
}

POINT place(const TipSwitches& s, SIZE size) {
  // By default the tip goes below and to the right of the mouse, by multiples of the double-click
  // rectangle.
  POINT at;
  GetCursorPos(&at);
  at.x += 4 * GetSystemMetrics(SM_CXDOUBLECLK);
  at.y += 5 * GetSystemMetrics(SM_CYDOUBLECLK);
  if (s.set & (kTipCaret | kTipResult | kTipComplete)) {
    HWND focus = GetFocus();
    POINT caret{0, 0};
    // GetCaretPos gives client coordinates of the focused window, hence ClientToScreen. Without a
    // caret, the focused window's top-left corner is used.
    if (focus && GetCaretPos(&caret)) {
      ClientToScreen(focus, &caret);
    } else if (focus) {
      RECT rc;
      GetWindowRect(focus, &rc);
      caret = {rc.left, rc.top};
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, toolkit_font());
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    const bool result = (s.set & kTipResult) != 0;
    // RES goes three average characters right and one and a half lines down; CUR and ICOMP go one
    // character and one line. Example: a line height of 20 gives 30 against 20.
    at.x = caret.x + (result ? 3 : 1) * tm.tmAveCharWidth;
    at.y = caret.y + (result ? line_height() * 3 / 2 : line_height());
  }
  if (s.set & kTipLeft) at.x = s.left;
  if (s.set & kTipTop) at.y = s.top;
  // Fixed positions override the ones above. BOTTOM is applied after TOP and so wins: BOTTOM(700)
  // with a height of 100 gives y 600.
  if (s.set & kTipBottom) at.y = s.bottom - size.cy;
  return at;
}

}  // namespace

// Handles the tip's own timer, and keeps clicks from activating it.
LRESULT CALLBACK tip_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_TIMER:
      if (wp == kTimeTimer) hide_tip();
      return 0;
    case WM_DESTROY:
      if (g_tip == w) g_tip = g_view = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(w, m, wp, lp);
}

void show_tip(const char* tip) {
  const TipSwitches s = parse_tip_switches(tip);
  // A text with only switches, such as "-CUR ", hides the tip.
  if (!*s.text) {
    hide_tip();
    return;
  }
  if (!ensure_window()) return;
  Text* text = text_new();
  text_append(text, s.text);
  const bool list = (s.set & (kTipComplete | kTipRefer)) != 0;
  HWND view = ensure_view(list, text);
  text_release(text);
  if (!view) return;
  g_switches = s.set;
  SIZE c = view_content_size(view);
  // The 2 pixels make room for the one-pixel border on each side. Each side is capped at half the
  // screen: an 800-pixel text on a 1280-pixel screen gets 640.
  c.cx = std::min<LONG>(c.cx + 2, GetSystemMetrics(SM_CXSCREEN) / 2);
  c.cy = std::min<LONG>(c.cy + 2, GetSystemMetrics(SM_CYSCREEN) / 2);
  const POINT at = place(s, c);
  SetWindowPos(g_tip, HWND_TOPMOST, at.x, at.y, c.cx, c.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  MoveWindow(view, 0, 0, c.cx - 2, c.cy - 2, TRUE);
  if (list) view_tab(view, false, true);
  // The old timer is killed on each show, so an earlier TIME cannot hide the new tip. A TIME of 0
  // or less sets no timer.
  KillTimer(g_tip, kTimeTimer);
  if ((s.set & kTipTime) && s.time > 0) SetTimer(g_tip, kTimeTimer, static_cast<UINT>(s.time), nullptr);
}

void hide_tip() {
  if (g_tip && IsWindow(g_tip)) ShowWindow(g_tip, SW_HIDE);
  g_switches = 0;
}

HWND tip_window() {
  return g_tip && IsWindowVisible(g_tip) ? g_tip : nullptr;
}

bool tip_key(const MSG* msg) {
  // Only key-down messages count, and only while the tip is visible.
  if (!tip_window() || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return false;
  const WPARAM vk = msg->wParam;
  const uint32_t s = g_switches;
  if (s & (kTipComplete | kTipRefer)) {
    switch (vk) {
      case VK_RETURN:
        // Only ICOMP notifies the focused window of Enter, with the view in lparam. REFER consumes
        // Enter without notifying anyone.
        if (s & kTipComplete)
          SendMessageW(GetFocus(), kMsgNotify, QXID("ICOMP"), reinterpret_cast<LPARAM>(g_view));
        return true;
      case VK_DOWN:
        view_tab(g_view, false, false);
        return true;
      case VK_UP:
        // Up hides the list when view_tab reports false.
        if (!view_tab(g_view, true, false)) hide_tip();
        return true;
      case VK_ESCAPE:
        hide_tip();
        return true;
      default:
        // Any other key closes the list and still goes on to the window.
        hide_tip();
        return false;
    }
  }
  if (vk == VK_ESCAPE) {
    hide_tip();
    // Esc always hides the tip, but it is used up only for KEY, CUR and RES.
    return (s & (kTipKey | kTipCaret | kTipResult)) != 0;
  }
  // Any other key except the Apps key hides the tip and goes through.
  if (vk != VK_APPS) hide_tip();
  return false;
}

}  // namespace qx
