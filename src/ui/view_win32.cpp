// The text view window: its record, its window procedure and what frames ask of it.
#include "ui/view_win32.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/accelerator.h"
#include "ui/frame_win32.h"
#include "ui/item_options.h"
#include "ui/main_timer_win32.h"
#include "ui/popup_win32.h"
#include "ui/tip_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_internal_win32.h"
#include "ui/window_messages.h"
#include "ui/window_procs_win32.h"

namespace qx {

using view_impl::Row;
using view_impl::View;

namespace view_impl {

// Returns null for a window of any other class, so the public calls below ignore windows that are
// not views.
View* view_of(HWND window) {
  if (!has_class(window, kClassView)) return nullptr;
  return reinterpret_cast<View*>(GetWindowLongPtrW(window, 0));
}

}  // namespace view_impl

namespace {

using view_impl::view_of;

bool at_end(View* v) {
  RECT client{};
  GetClientRect(v->hwnd, &client);
  // True when the bottom of the view is within one pixel of the content's end.
  return v->scroll_y + client.bottom >= v->content.cy - 1;
}

// The label of a row as its line has it, for the accelerator test.
bool row_has_accelerator(View* v, const Row& r, char key) {
  // The raw line is read instead of the row's label, because the label has had its "&(...)"
  // directives removed.
  const ItemLine l = item_name(text_contents(v->text) + r.pos);
  const char* label = l.kind == LineKind::kGroup || l.kind == LineKind::kSubGroup ? l.after_name : l.label;
  return label && label_has_accelerator(label, key);
}

// The first selectable row with the key wins.
int accelerator_row(View* v, char key) {
  for (size_t i = 0; i < v->rows.size(); ++i) {
    if (v->rows[i].selectable && row_has_accelerator(v, v->rows[i], key)) return static_cast<int>(i);
  }
  return -1;
}

// Paints into an off-screen bitmap the size of the client and copies it over in one BitBlt. The
// bitmap is at least 1 by 1, so a collapsed view still gets one.
void paint_buffered(View* v) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(v->hwnd, &ps);
  RECT client{};
  GetClientRect(v->hwnd, &client);
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
  HGDIOBJ old = SelectObject(mem, bmp);
  view_impl::paint(v, mem, client);
  BitBlt(dc, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  EndPaint(v->hwnd, &ps);
}

// Turns a scroll bar request into a new origin. Clamping is left to scroll_to.
void scroll_message(View* v, int bar, WPARAM wp) {
  SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(v->hwnd, bar, &si);
  const int lh = line_height();
  int pos = bar == SB_VERT ? v->scroll_y : v->scroll_x;
  switch (LOWORD(wp)) {
    case SB_LINEUP:
      pos -= lh;
      break;
    case SB_LINEDOWN:
      pos += lh;
      break;
    case SB_PAGEUP:
      pos -= static_cast<int>(si.nPage);
      break;
    case SB_PAGEDOWN:
      pos += static_cast<int>(si.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // nTrackPos is read from GetScrollInfo, not from the 16-bit position carried in wParam.
      pos = si.nTrackPos;
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      // The bottom request asks for nMax, and scroll_to clamps it to the last page.
      pos = si.nMax;
      break;
    default:
      return;
  }
  if (bar == SB_VERT) {
    view_impl::scroll_to(v, v->scroll_x, pos);
  } else {
    view_impl::scroll_to(v, pos, v->scroll_y);
  }
}

}  // namespace

LRESULT CALLBACK view_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The View record lives in the window's extra bytes at offset 0, from WM_NCCREATE to
  // WM_NCDESTROY.
  View* v = reinterpret_cast<View*>(GetWindowLongPtrW(w, 0));
  if (m == WM_NCCREATE) {
    const auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    // The setup is copied out of the creation parameter. The text gets a reference that
    // WM_NCDESTROY releases.
    v = new View;
    v->hwnd = w;
    v->setup = *static_cast<const ViewSetup*>(cs->lpCreateParams);
    v->text = v->setup.text ? text_add_ref(v->setup.text) : nullptr;
    SetWindowLongPtrW(w, 0, reinterpret_cast<LONG_PTR>(v));
    return DefWindowProcW(w, m, wp, lp);
  }
  // Messages that arrive before the record exists, or after it is deleted, go straight to
  // DefWindowProc.
  if (!v) return DefWindowProcW(w, m, wp, lp);
  switch (m) {
    case WM_CREATE:
      view_impl::rebuild(v);
      // A pull-down opens on its first item, so that Enter and the arrows work at once.
      if (v->setup.popup) v->current = view_impl::step(v, -1, 1);
      // follow_end views start at the bottom; scroll_to clamps the content height to the last
      // page.
      if (v->setup.follow_end) view_impl::scroll_to(v, 0, v->content.cy);
      return 0;
    case WM_NCDESTROY: {
      if (v->popup) view_impl::close_group(v);
      if (v->status_message && IsWindow(v->status_message)) DestroyWindow(v->status_message);
      // A pull-down tells its menu bar it is gone, passing its parent window, the one the bar
      // compares with its open pop-up.
      if (v->setup.bar && IsWindow(v->setup.bar)) menu_bar_popup_closed(v->setup.bar, GetParent(w));
      text_release(v->text);
      // The slot is cleared before the delete, so any later message finds no record.
      SetWindowLongPtrW(w, 0, 0);
      delete v;
      return DefWindowProcW(w, m, wp, lp);
    }
    case WM_SIZE:
      view_impl::layout(v);
      if (v->setup.follow_end) view_impl::scroll_to(v, v->scroll_x, v->content.cy);
      InvalidateRect(w, nullptr, FALSE);
      return 0;
    case WM_ERASEBKGND:
      // Returning 1 skips erasing, because paint_buffered covers the whole client.
      return 1;
    case WM_PAINT:
      paint_buffered(v);
      return 0;
    case WM_SETFOCUS:
      frame_view_focused(frame_window_of(w), w);
      // Focusing a view with no current row picks its first selectable row.
      if (v->current < 0 && v->setup.kind != ViewKind::kMenuBar) v->current = view_impl::step(v, -1, 1);
      InvalidateRect(w, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(w, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      // Asks a dialog to pass every key here, arrows, Tab and Enter included.
      return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (view_impl::key_down(v, static_cast<UINT>(wp))) return 0;
      break;
    case WM_VSCROLL:
      scroll_message(v, SB_VERT, wp);
      return 0;
    case WM_HSCROLL:
      scroll_message(v, SB_HORZ, wp);
      return 0;
    case WM_MOUSEWHEEL:
      view_impl::scroll_to(v, v->scroll_x,
                           v->scroll_y - GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA * 3 * line_height());
      return 0;
    case WM_MOUSEACTIVATE:
      // Clicking a pop-up does not activate it.
      if (v->setup.popup) return MA_NOACTIVATE;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
      if (m == WM_MOUSEMOVE) hover_started(w);
      view_impl::mouse(v, m, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case kMsgNotify:
      // Returns 1 for the TIP notice whether or not a tip was shown.
      if (wp == QXID("TIP")) {
        std::string tip;
        if (view_hover_tip(w, &tip)) show_tip(tip.c_str());
        return 1;
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(w, m, wp, lp);
}

// Text views get both scroll bars and line lists a vertical one. The setup pointer only has to
// live through this call, since WM_NCCREATE copies it.
HWND create_view(HWND parent, const ViewSetup& setup, DWORD extra_style) {
  if (!register_toolkit_classes()) return nullptr;
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | extra_style;
  if (setup.kind == ViewKind::kText) style |= WS_VSCROLL | WS_HSCROLL;
  if (setup.kind == ViewKind::kLines) style |= WS_VSCROLL;
  return CreateWindowExW(0, kClassView, L"", style, 0, 0, 10, 10, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(setup.child)), toolkit_instance(),
                         const_cast<ViewSetup*>(&setup));
}

bool is_view(HWND window) {
  return view_of(window) != nullptr;
}

Text* view_text(HWND view) {
  View* v = view_of(view);
  return v ? v->text : nullptr;
}

ViewKind view_kind(HWND view) {
  View* v = view_of(view);
  return v ? v->setup.kind : ViewKind::kText;
}

// The new text gets a reference before the old one is released, so passing the same text again
// keeps it alive. Evaluation, the current row, the measurements and the scroll are then reset.
void view_set_text(HWND view, Text* text) {
  View* v = view_of(view);
  if (!v) return;
  Text* old = v->text;
  v->text = text ? text_add_ref(text) : nullptr;
  text_release(old);
  v->evaluated = false;
  v->current = -1;
  v->measured_length = 0;
  v->scroll_x = v->scroll_y = 0;
  view_impl::rebuild(v);
  if (v->setup.follow_end) view_impl::scroll_to(v, 0, v->content.cy);
  InvalidateRect(view, nullptr, FALSE);
}

void view_refresh(HWND view) {
  View* v = view_of(view);
  if (!v) return;
  // The view follows the end only if it was already there, so a view scrolled up stays where it
  // is.
  const bool follow = v->setup.follow_end && at_end(v);
  view_impl::rebuild(v);
  if (follow) view_impl::scroll_to(v, 0, v->content.cy);
  InvalidateRect(view, nullptr, FALSE);
}

void view_scroll_home(HWND view) {
  View* v = view_of(view);
  if (!v) return;
  view_impl::scroll_to(v, 0, 0);
  InvalidateRect(view, nullptr, FALSE);
}

SIZE view_content_size(HWND view) {
  View* v = view_of(view);
  return v ? v->content : SIZE{0, 0};
}

bool view_select(HWND view, Id item) {
  View* v = view_of(view);
  if (!v) return false;
  for (size_t i = 0; i < v->rows.size(); ++i) {
    if (v->rows[i].selectable && v->rows[i].id == item) {
      view_impl::set_current(v, static_cast<int>(i));
      return true;
    }
  }
  return false;
}

Id view_current(HWND view) {
  View* v = view_of(view);
  // Id 0 stands for no view or no current row.
  return v && v->current >= 0 ? v->rows[v->current].id : 0;
}

intptr_t view_current_line(HWND view) {
  View* v = view_of(view);
  return v && v->current >= 0 ? v->rows[v->current].pos : -1;
}

bool view_has_items(HWND view) {
  View* v = view_of(view);
  if (!v || v->setup.kind == ViewKind::kText || v->setup.kind == ViewKind::kMenuBar) return false;
  return std::any_of(v->rows.begin(), v->rows.end(), [](const Row& r) { return r.selectable; });
}

bool view_takes_enter(HWND view) {
  View* v = view_of(view);
  if (!v || v->current < 0) return false;
  if (v->setup.kind != ViewKind::kItems && v->setup.kind != ViewKind::kButtons) return false;
  // A check box does not take Enter: Enter is the dialog's default button.
  return !(v->rows[v->current].flags & (kItemCheckBox | kItemRadio));
}

bool view_accelerator(HWND view, char key) {
  View* v = view_of(view);
  if (!v || !v->text) return false;
  // A menu bar opens the title that has the key.
  if (v->setup.kind == ViewKind::kMenuBar) return menu_bar_accelerator(view, key);
  if (v->setup.kind != ViewKind::kItems && v->setup.kind != ViewKind::kButtons) return false;
  const int row = accelerator_row(v, key);
  if (row < 0) return false;
  view_impl::fire(v, row);
  return true;
}

// Fires the first selectable default row, else the first selectable OK row. Returns false if there
// is neither.
bool view_fire_default(HWND view) {
  View* v = view_of(view);
  if (!v) return false;
  int row = -1;
  for (size_t i = 0; i < v->rows.size() && row < 0; ++i) {
    if (v->rows[i].selectable && (v->rows[i].flags & kItemDefault)) row = static_cast<int>(i);
  }
  for (size_t i = 0; i < v->rows.size() && row < 0; ++i) {
    if (v->rows[i].selectable && v->rows[i].id == QXID("OK")) row = static_cast<int>(i);
  }
  if (row < 0) return false;
  view_impl::fire(v, row);
  return true;
}

// Moves to the next selectable row in the given direction, without wrapping. It returns false past
// the last row, so the caller can move on to the next view.
bool view_tab(HWND view, bool backwards, bool from_outside) {
  View* v = view_of(view);
  if (!view_has_items(view)) return false;
  const int n = static_cast<int>(v->rows.size());
  // Coming from outside, forwards starts at -1 so row 0 is tried first, and backwards starts at n.
  const int from = from_outside ? (backwards ? n : -1) : v->current;
  int to = -1;
  for (int i = from + (backwards ? -1 : 1); i >= 0 && i < n; i += backwards ? -1 : 1) {
    if (v->rows[i].selectable) {
      to = i;
      break;
    }
  }
  if (to < 0) return false;
  view_impl::set_current(v, to);
  return true;
}

void menu_bar_enter_mode(HWND bar, int group, bool open) {
  View* v = view_of(bar);
  if (!v || v->setup.kind != ViewKind::kMenuBar || v->rows.empty()) return;
  // A group out of range falls back to the first selectable title.
  if (group < 0 || group >= static_cast<int>(v->rows.size())) group = view_impl::step(v, -1, 1);
  v->menu_mode = true;
  v->current = group;
  if (open) view_impl::open_group(v, group);
  InvalidateRect(bar, nullptr, FALSE);
}

void menu_bar_leave_mode(HWND bar) {
  View* v = view_of(bar);
  if (!v) return;
  view_impl::close_group(v);
  v->menu_mode = false;
  InvalidateRect(bar, nullptr, FALSE);
}

bool menu_bar_in_mode(HWND bar) {
  View* v = view_of(bar);
  return v && v->menu_mode;
}

bool menu_bar_key(HWND bar, UINT vk) {
  View* v = view_of(bar);
  if (!v || !v->menu_mode) return false;
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT: {
      // Titles wrap. With a pull-down open, Left and Right switch to the next title's pull-down.
      const int to = view_impl::step(v, v->current, vk == VK_LEFT ? -1 : 1);
      if (to < 0) return true;
      if (v->popup) {
        view_impl::open_group(v, to);
      } else {
        view_impl::set_current(v, to);
      }
      return true;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
      if (!v->popup) {
        view_impl::open_group(v, v->current);
      } else {
        popup_key(v->popup, vk);
      }
      return true;
    case VK_ESCAPE:
      // Escape first closes the pull-down and keeps menu mode. A second Escape leaves menu mode.
      if (v->popup) {
        view_impl::close_group(v);
        InvalidateRect(bar, nullptr, FALSE);
      } else {
        menu_bar_leave_mode(bar);
      }
      return true;
    default:
      // Letters and digits go to the open pull-down, or else choose a title by its accelerator.
      if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        if (v->popup) {
          popup_key(v->popup, vk);
        } else {
          menu_bar_accelerator(bar, static_cast<char>(vk));
        }
      }
      return true;  // in keyboard mode every key belongs to the menu
  }
}

bool menu_bar_accelerator(HWND bar, char key) {
  View* v = view_of(bar);
  if (!v || v->setup.kind != ViewKind::kMenuBar || !v->text) return false;
  const int row = accelerator_row(v, key);
  if (row < 0) return false;
  menu_bar_enter_mode(bar, row, true);
  return true;
}

void menu_bar_popup_closed(HWND bar, HWND popup) {
  View* v = view_of(bar);
  // Only the bar's own open pull-down counts. close_group clears v->popup first, so a close it
  // starts fails this test.
  if (!v || !popup || v->popup != popup) return;
  // Closed from outside (an item was chosen, or a click fell elsewhere): the menu is done.
  v->popup_closed_at = static_cast<DWORD>(GetMessageTime());
  v->popup_closed_group = v->popup_group;
  v->popup = nullptr;
  v->popup_group = -1;
  v->menu_mode = false;
  InvalidateRect(bar, nullptr, FALSE);
}

HWND view_popup(HWND view) {
  View* v = view_of(view);
  return v ? v->popup : nullptr;
}

HWND view_status_message(HWND view) {
  View* v = view_of(view);
  // A handle whose window is gone returns null.
  return v && v->status_message && IsWindow(v->status_message) ? v->status_message : nullptr;
}

void set_view_status_message(HWND view, HWND popup) {
  if (View* v = view_of(view)) v->status_message = popup;
}

bool view_hover_tip(HWND view, std::string* tip) {
  View* v = view_of(view);
  if (!v) return false;
  POINT pt;
  GetCursorPos(&pt);
  ScreenToClient(view, &pt);
  // The row under the cursor gives the tip. Returns false off any row or for an empty tip.
  const int row = view_impl::hit_row(v, pt);
  if (row < 0 || v->rows[row].tip.empty()) return false;
  *tip = internal_text(v->rows[row].tip.c_str());
  return true;
}

}  // namespace qx
