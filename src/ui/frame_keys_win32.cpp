// The keyboard of frames: the menu bar's keyboard mode, Alt keys, Tab between views,
// accelerators, Enter and Esc of dialogs, and the mouse wheel.
#include <vector>

#include "ui/frame_internal_win32.h"
#include "ui/popup_win32.h"
#include "ui/tip_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {

using frame_impl::Frame;
using frame_impl::frame_of;

namespace {

bool is_alnum_key(WPARAM vk) {
  return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z');
}
bool down(int vk) {
  return GetKeyState(vk) < 0;
}
bool mouse_button_down() {
  return down(VK_LBUTTON) || down(VK_RBUTTON) || down(VK_MBUTTON);
}

// The item views of the frame in focus order.
std::vector<HWND> item_views(HWND frame) {
  std::vector<HWND> out;
  for (HWND v : frame_views(frame)) {
    if (view_has_items(v)) out.push_back(v);
  }
  return out;
}

// Tab: the next item of the focused view, else the first item of the next view.
void tab(HWND frame, bool backwards) {
  const std::vector<HWND> views = item_views(frame);
  if (views.empty()) return;
  HWND focus = GetFocus();
  size_t at = views.size();
  for (size_t i = 0; i < views.size(); ++i) {
    if (views[i] == focus) at = i;
  }
  if (at < views.size() && view_tab(focus, backwards, false)) return;
  const size_t n = views.size();
  size_t next = at == n ? (backwards ? n - 1 : 0) : (backwards ? (at + n - 1) % n : (at + 1) % n);
  SetFocus(views[next]);
  view_tab(views[next], backwards, true);
}

// A letter or digit: the focused view's item first, then the other views'.
bool accelerator(HWND frame, char key) {
  HWND focus = GetFocus();
  if (is_view(focus) && GetAncestor(focus, GA_ROOT) == frame && view_accelerator(focus, key)) return true;
  for (HWND v : item_views(frame)) {
    if (v != focus && view_accelerator(v, key)) return true;
  }
  return false;
}

void toggle_menu_mode(Frame* f) {
  HWND bar = frame_part(f->hwnd, kChildMenu);
  if (!bar) return;
  if (menu_bar_in_mode(bar)) {
    menu_bar_leave_mode(bar);
  } else {
    menu_bar_enter_mode(bar, -1, false);
  }
}

// The frame's own key map: a bound key fires its command; a first stroke waits for the second.
bool frame_key_map(Frame* f, const MSG* msg, bool alt, bool ctrl) {
  unsigned modifiers = 0;
  if (down(VK_SHIFT)) modifiers |= kKeyShift;
  if (ctrl) modifiers |= kKeyCtrl;
  if (alt) modifiers |= kKeyAlt;
  const KeyAction a =
      key_event(f->keys.c_str(), &f->strokes,
                msg->message == WM_SYSKEYDOWN ? KeyMessage::kSysKeyDown : KeyMessage::kKeyDown,
                static_cast<uint32_t>(msg->wParam), modifiers);
  if (a.command) PostMessageW(f->hwnd, kMsgCommand, a.command, 0);
  return a.handled;
}

bool key_down(Frame* f, MSG* msg) {
  const WPARAM vk = msg->wParam;
  const bool alt = msg->message == WM_SYSKEYDOWN && (msg->lParam & (1 << 29));
  const bool ctrl = down(VK_CONTROL);
  HWND frame = f->hwnd;
  HWND bar = frame_part(frame, kChildMenu);
  if (vk == VK_MENU) {
    // A lone Alt tap opens the menu bar; auto-repeat does not count as a tap.
    if (!(msg->lParam & (1 << 30))) f->alt_tap = true;
    return true;
  }
  f->alt_tap = false;
  if (!f->keys.empty() && !(bar && menu_bar_in_mode(bar)) && frame_key_map(f, msg, alt, ctrl)) return true;
  if (alt && vk == VK_F4) {
    PostMessageW(frame, WM_CLOSE, 0, 0);
    return true;
  }
  if (!alt && ctrl && !down(VK_SHIFT) && vk == VK_F4) {
    PostMessageW(frame, kMsgCommand, QXID("MDICLS"), 0);
    return true;
  }
  if (bar && menu_bar_in_mode(bar)) return menu_bar_key(bar, static_cast<UINT>(vk));
  if (vk == VK_F10 && !ctrl && !down(VK_SHIFT)) {
    toggle_menu_mode(f);
    return bar != nullptr;
  }
  if (alt) {
    if (!is_alnum_key(vk)) return false;  // Alt+Space and the like stay with the system
    if (!(bar && menu_bar_accelerator(bar, static_cast<char>(vk)))) accelerator(frame, static_cast<char>(vk));
    return true;
  }
  if (msg->message != WM_KEYDOWN || ctrl) return false;
  switch (vk) {
    case VK_TAB:
      tab(frame, down(VK_SHIFT));
      return true;
    case VK_ESCAPE:
      if (!(f->flags & kFrameTopLevel)) {
        PostMessageW(frame, WM_CLOSE, 0, 0);
        return true;
      }
      return false;
    case VK_RETURN:
      if (is_view(GetFocus()) && view_takes_enter(GetFocus())) return false;
      return frame_enter(frame);
    default:
      return is_alnum_key(vk) && !down(VK_SHIFT) && accelerator(frame, static_cast<char>(vk));
  }
}

}  // namespace

namespace frame_impl {

bool frame_keyboard(Frame* f, MSG* msg) {
  switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return key_down(f, msg);
    case WM_SYSKEYUP:
      if (msg->wParam == VK_MENU) {
        const bool tap = f->alt_tap && !mouse_button_down() && !down(VK_CONTROL);
        f->alt_tap = false;
        if (tap) toggle_menu_mode(f);
        return true;
      }
      return msg->wParam == VK_F10;
    case WM_SYSCHAR:
      return msg->wParam != ' ';
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: {
      f->alt_tap = false;
      HWND bar = frame_part(f->hwnd, kChildMenu);
      if (bar && msg->hwnd != bar && menu_bar_in_mode(bar) && !view_popup(bar)) menu_bar_leave_mode(bar);
      return false;
    }
    case WM_MOUSEWHEEL: {
      POINT pt{static_cast<short>(LOWORD(msg->lParam)), static_cast<short>(HIWORD(msg->lParam))};
      HWND under = WindowFromPoint(pt);
      if (is_view(under) && is_own_window(under) && under != GetFocus()) {
        SendMessageW(under, WM_MOUSEWHEEL, msg->wParam, msg->lParam);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace frame_impl

bool frame_enter(HWND frame) {
  HWND buttons = frame_part(frame, kChildButtons);
  return buttons && view_fire_default(buttons);
}

bool toolkit_pretranslate(MSG* msg) {
  if (tip_key(msg)) return true;
  HWND popup = current_popup();
  if (popup && !popup_bar(popup) && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN)) {
    // A pop-up list or context menu takes the keys while it is open; a pull-down gets them
    // through its menu bar's keyboard mode.
    if (popup_key(popup, static_cast<UINT>(msg->wParam))) return true;
  }
  Frame* f = frame_of(frame_window_of(msg->hwnd));
  return f && frame_impl::frame_keyboard(f, msg);
}

}  // namespace qx
