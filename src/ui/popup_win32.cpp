// Pop-up menus and lists: placement, the keys they take, and their end.
#include "ui/popup_win32.h"

#include "ui/popup_place.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"
#include "ui/window_messages.h"
#include "ui/window_procs_win32.h"

namespace qx {

namespace {

// Per-window state of a pop-up, held in the window's first extra slot from WM_NCCREATE until
// WM_NCDESTROY deletes it.
struct Popup {
  HWND view = nullptr;
  HWND bar = nullptr;
  HWND target = nullptr;
  bool list = false;
};

// At most one pop-up is open at a time: open_popup closes this one before making another, and
// WM_DESTROY clears it.
HWND g_current = nullptr;

// The class check keeps slot 0 of other windows from being read as a Popup.
Popup* popup_of(HWND w) {
  if (!has_class(w, kClassMenuBase)) return nullptr;
  return reinterpret_cast<Popup*>(GetWindowLongPtrW(w, 0));
}

// The work area of the active window's monitor, falling back to the primary monitor when no window
// is active.
RECT work_area() {
  HWND anchor = GetActiveWindow();
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  GetMonitorInfoW(MonitorFromWindow(anchor, MONITOR_DEFAULTTOPRIMARY), &mi);
  return mi.rcWork;
}

}  // namespace

LRESULT CALLBACK popup_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_NCCREATE:
      SetWindowLongPtrW(w, 0, reinterpret_cast<LONG_PTR>(new Popup));
      break;
    // Clicks do not activate the pop-up, so the window that opened it keeps the activation.
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_SIZE:
      // Keeps the item view filling the whole client area.
      if (Popup* p = popup_of(w); p && p->view) MoveWindow(p->view, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_CLOSE:
      DestroyWindow(w);
      return 0;
    case WM_DESTROY:
      if (g_current == w) g_current = nullptr;
      break;
    case WM_NCDESTROY:
      // The slot is zeroed after the delete, so popup_of gives null for the rest of the window's
      // teardown.
      delete popup_of(w);
      SetWindowLongPtrW(w, 0, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(w, m, wp, lp);
}

HWND open_popup(const PopupOptions& options) {
  if (!register_toolkit_classes()) return nullptr;
  // The pop-up to be replaced goes first.
  if (g_current) SendMessageW(g_current, WM_CLOSE, 0, 0);
  HWND owner = frame_window_of(options.target);
  if (!owner) owner = main_window();
  // Made 10 by 10 at the anchor; its real size is set once the view has measured its content.
  HWND w = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassMenuBase, L"",
                           WS_POPUP | WS_DLGFRAME, options.at.x, options.at.y, 10, 10, owner, nullptr,
                           toolkit_instance(), nullptr);
  Popup* p = popup_of(w);
  if (!p) return nullptr;
  p->bar = options.bar;
  p->target = options.target;
  p->list = options.list;
  ViewSetup setup;
  setup.kind = ViewKind::kItems;
  setup.child = kChildPopupView;
  setup.text = options.text;
  setup.begin = options.begin;
  setup.end = options.end;
  setup.target = options.target;
  setup.popup = true;
  setup.bar = options.bar;
  p->view = create_view(w, setup);
  if (!p->view) {
    DestroyWindow(w);
    return nullptr;
  }
  const SIZE c = view_content_size(p->view);
  PopupRequest r;
  r.x = options.at.x;
  r.y = options.at.y;
  // Width and height add the dialog frame on both sides; for example, content 200 wide with a
  // 3-pixel frame gives 206.
  r.width = c.cx + 2 * GetSystemMetrics(SM_CXDLGFRAME);
  r.height = c.cy + 2 * GetSystemMetrics(SM_CYDLGFRAME);
  const RECT work = work_area();
  r.work = {work.left, work.top, work.right, work.bottom};
  POINT pointer;
  GetCursorPos(&pointer);
  r.pointer_x = pointer.x;
  r.pointer_y = pointer.y;
  r.left_button_down = GetKeyState(VK_LBUTTON) < 0;
  r.spacing = spacing_unit();
  const PopupPlace place = place_popup(r);
  if (place.scroll) {
    // The added scroll bar takes effect only once SWP_FRAMECHANGED recalculates the frame.
    SetWindowLongW(p->view, GWL_STYLE, GetWindowLongW(p->view, GWL_STYLE) | WS_VSCROLL);
    SetWindowPos(p->view, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  const PopupRect& rc = place.rect;
  SetWindowPos(w, HWND_TOPMOST, rc.left, rc.top, rc.width(), rc.height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  g_current = w;
  return w;
}

void close_popup(HWND popup) {
  if (popup_of(popup)) DestroyWindow(popup);
}

HWND current_popup() {
  return g_current && IsWindow(g_current) ? g_current : nullptr;
}

HWND popup_view(HWND popup) {
  Popup* p = popup_of(popup);
  return p ? p->view : nullptr;
}

HWND popup_bar(HWND popup) {
  Popup* p = popup_of(popup);
  return p ? p->bar : nullptr;
}

bool is_in_popup(HWND window) {
  HWND popup = current_popup();
  return popup && window && (window == popup || IsChild(popup, window));
}

bool popup_key(HWND popup, UINT vk) {
  Popup* p = popup_of(popup);
  if (!p) return false;
  HWND view = p->view;
  // In a list, Enter and Esc neither reach the view nor close the pop-up.
  if (p->list && (vk == VK_RETURN || vk == VK_ESCAPE)) {
    // The list's own key map: its owner gets ENTER or ESC and reads the current line itself.
    if (p->target) SendMessageW(p->target, kMsgCommand, vk == VK_RETURN ? QXID("ENTER") : QXID("ESC"), 0);
    return true;
  }
  switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_RETURN:
    case VK_SPACE:
      // Navigation keys go to the view as plain key-downs, so the view's own key handling moves
      // the choice or makes it.
      SendMessageW(view, WM_KEYDOWN, vk, 0);
      return true;
    case VK_ESCAPE:
      close_popup(popup);
      return true;
    default:
      // Virtual-key codes for digits and letters equal their ASCII characters, so vk is passed as
      // the accelerator character.
      if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        view_accelerator(view, static_cast<char>(vk));
        return true;
      }
      // Other keys are left to the caller.
      return false;
  }
}

}  // namespace qx
