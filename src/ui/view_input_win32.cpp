// Driving a text view: moving the current item, choosing it, scrolling, the mouse, and the
// pull-downs of menu bars.
#include <algorithm>

#include "ui/accelerator.h"
#include "ui/item_state.h"
#include "ui/popup_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_internal_win32.h"
#include "ui/window_messages.h"

namespace qx::view_impl {

namespace {

bool wraps(const View* v) {
  return v->setup.popup || v->setup.kind == ViewKind::kMenuBar;
}

}  // namespace

// Walks from `from` by `delta` to the next selectable row and tries at most n rows, so a list with
// no selectable row returns -1 instead of looping. `from` may sit just outside the list (-1 or n)
// to start at an end. Example: 4 rows in a wrapping view, from 3, delta 1: i becomes 4, wraps to
// 0, and 0 is returned if row 0 is selectable. Without wrapping the same step returns -1.
int step(View* v, int from, int delta) {
  const int n = static_cast<int>(v->rows.size());
  if (n == 0) return -1;
  int i = from;
  for (int k = 0; k < n; ++k) {
    i += delta;
    if (i < 0 || i >= n) {
      if (!wraps(v)) return -1;
      // Adding n before the modulo makes a step below zero land on the last row: (-1 + n) % n is n
      // - 1.
      i = (i + n) % n;
    }
    if (v->rows[i].selectable) return i;
  }
  return -1;
}

// Choosing the row that is already current does nothing, so there is no scroll and no repaint. Any
// other row, -1 included, is stored, scrolled into view and repainted.
void set_current(View* v, int row) {
  if (row == v->current) return;
  v->current = row;
  ensure_visible(v, row);
  InvalidateRect(v->hwnd, nullptr, FALSE);
}

// Sets each scroll bar the window has: its range is the content size and its page is the client
// size. It then clamps the origin through scroll_to, because a smaller content can leave the old
// origin past the end.
void update_scroll_bars(View* v) {
  static bool busy = false;  // showing a scroll bar resizes the client area, which lays out again
  if (busy) return;
  busy = true;
  const LONG style = GetWindowLongW(v->hwnd, GWL_STYLE);
  RECT client{};
  GetClientRect(v->hwnd, &client);
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  if (style & WS_VSCROLL) {
    // The range runs from 0 to the content height minus one, and a page is the client height.
    // Example: content 500 and client 200 give nMax 499 and nPage 200, so the thumb can reach 300.
    si.nMax = v->content.cy - 1;
    si.nPage = static_cast<UINT>(client.bottom);
    si.nPos = v->scroll_y;
    SetScrollInfo(v->hwnd, SB_VERT, &si, TRUE);
  }
  if (style & WS_HSCROLL) {
    si.nMax = v->content.cx - 1;
    si.nPage = static_cast<UINT>(client.right);
    si.nPos = v->scroll_x;
    SetScrollInfo(v->hwnd, SB_HORZ, &si, TRUE);
  }
  busy = false;
  scroll_to(v, v->scroll_x, v->scroll_y);
}

// Clamps the origin to the range from 0 to the content size minus the client size. It then stores
// the origin, moves any thumb and repaints. An unchanged origin returns early. Example: content
// 500 high, client 200, y 450 becomes 300. Content smaller than the client makes the bound
// negative, and the max then gives 0.
void scroll_to(View* v, int x, int y) {
  RECT client{};
  GetClientRect(v->hwnd, &client);
  x = std::max(0, std::min<int>(x, v->content.cx - client.right));
  y = std::max(0, std::min<int>(y, v->content.cy - client.bottom));
  if (x == v->scroll_x && y == v->scroll_y) return;
  v->scroll_x = x;
  v->scroll_y = y;
  const LONG style = GetWindowLongW(v->hwnd, GWL_STYLE);
  if (style & WS_VSCROLL) SetScrollPos(v->hwnd, SB_VERT, y, TRUE);
  if (style & WS_HSCROLL) SetScrollPos(v->hwnd, SB_HORZ, x, TRUE);
  InvalidateRect(v->hwnd, nullptr, FALSE);
}

// Scrolls vertically only as far as needed. A row above the view brings its top to the top edge. A
// row below the view brings its bottom to the client bottom. Example: scroll_y 0, client 200, row
// bottom 260 gives y 60. Rows out of range, -1 included, are ignored.
void ensure_visible(View* v, int row) {
  if (row < 0 || row >= static_cast<int>(v->rows.size())) return;
  RECT client{};
  GetClientRect(v->hwnd, &client);
  const RECT& rc = v->rows[row].rc;
  int y = v->scroll_y;
  if (rc.top < y) y = rc.top;
  if (rc.bottom > y + client.bottom) y = rc.bottom - client.bottom;
  scroll_to(v, v->scroll_x, y);
}

// The client point is moved by the scroll origin into content coordinates, where the row
// rectangles are kept. The first row containing the point wins, and -1 means none does.
int hit_row(View* v, POINT pt) {
  pt.x += v->scroll_x;
  pt.y += v->scroll_y;
  for (size_t i = 0; i < v->rows.size(); ++i) {
    if (PtInRect(&v->rows[i].rc, pt)) return static_cast<int>(i);
  }
  return -1;
}

// The result depends on the view kind and the row's flags. Rows that are out of range or not
// selectable do nothing.
void fire(View* v, int row) {
  if (row < 0 || row >= static_cast<int>(v->rows.size()) || !v->rows[row].selectable) return;
  // The row is copied because rebuild() below clears v->rows, and closing a pop-up destroys the
  // view, so a reference would dangle.
  const Row r = v->rows[row];
  if (v->setup.kind == ViewKind::kMenuBar) {
    open_group(v, row);
    return;
  }
  set_current(v, row);
  // A line list sends the fixed ENTER command to its target, not the line's own id.
  if (v->setup.kind == ViewKind::kLines) {
    send_view_command(v->hwnd, QXID("ENTER"), v->setup.target);
    return;
  }
  // Toggling the checked bit in the text and writing the flag word back, then rebuilding, makes
  // the row show its new state.
  if (r.flags & kItemCheckBox) {
    set_item_state(v->text, r.pos, r.flags ^ kItemChecked);
    item_flags(v->text, r.pos, kItemWrite);
    rebuild(v);
    InvalidateRect(v->hwnd, nullptr, FALSE);
    return;
  }
  if (r.flags & kItemRadio) {
    choose_in_radio_group(v->text, r.pos);
    rebuild(v);
    InvalidateRect(v->hwnd, nullptr, FALSE);
    return;
  }
  // The pop-up goes before the command runs: the command may open a dialog of its own. Nothing
  // of the view may be touched afterwards, as closing the pop-up destroys it.
  const HWND target = v->setup.target;
  // These are copied to locals because v must not be read after close_popup.
  const HWND view = v->hwnd;
  // The view's parent is the window that close_popup closes here.
  if (v->setup.popup) close_popup(GetParent(view));
  send_view_command(view, r.id, target);
}

// Returns true when the key was used; false lets the window procedure pass it on to DefWindowProc.
bool key_down(View* v, UINT vk) {
  RECT client{};
  GetClientRect(v->hwnd, &client);
  const int lh = line_height();
  // Item rows are lh + 4 high, so this counts the whole rows on a page, less one, and never fewer
  // than 1. Example: client 200, lh 16: 200 / 20 = 10, so a page is 9 rows.
  const int page_rows = std::max(1, static_cast<int>(client.bottom / (lh + 4)) - 1);
  switch (v->setup.kind) {
    case ViewKind::kText:
      switch (vk) {
        case VK_UP:
          scroll_to(v, v->scroll_x, v->scroll_y - lh);
          return true;
        case VK_DOWN:
          scroll_to(v, v->scroll_x, v->scroll_y + lh);
          return true;
        case VK_PRIOR:
          // A text view pages by one client height less a line, so one line of the old page stays
          // in sight.
          scroll_to(v, v->scroll_x, v->scroll_y - client.bottom + lh);
          return true;
        case VK_NEXT:
          scroll_to(v, v->scroll_x, v->scroll_y + client.bottom - lh);
          return true;
        case VK_HOME:
          scroll_to(v, 0, 0);
          return true;
        case VK_END:
          scroll_to(v, 0, v->content.cy);
          return true;
        case VK_LEFT:
          scroll_to(v, v->scroll_x - 4 * lh, v->scroll_y);
          return true;
        case VK_RIGHT:
          scroll_to(v, v->scroll_x + 4 * lh, v->scroll_y);
          return true;
        default:
          return false;
      }
    case ViewKind::kItems:
    case ViewKind::kLines: {
      // -2 marks a target that was never set. Any value below zero leaves the current row as it
      // is.
      int to = -2;
      switch (vk) {
        case VK_UP:
          // With no current row, Up starts from just past the end and so reaches the last
          // selectable row.
          to = step(v, v->current < 0 ? static_cast<int>(v->rows.size()) : v->current, -1);
          break;
        case VK_DOWN:
          to = step(v, v->current, 1);
          break;
        case VK_HOME:
          to = step(v, -1, 1);
          break;
        case VK_END:
          to = step(v, static_cast<int>(v->rows.size()), -1);
          break;
        case VK_PRIOR:
        case VK_NEXT:
          to = v->current;
          // Moves up to page_rows selectable rows. The direction test stops a step that wrapped
          // round in a pop-up from jumping to the other end.
          for (int k = 0; k < page_rows; ++k) {
            const int next = step(v, to, vk == VK_NEXT ? 1 : -1);
            if (next < 0 || (vk == VK_NEXT) != (next > to)) break;
            to = next;
          }
          break;
        case VK_SPACE:
        case VK_RETURN:
          // Line lists leave Space and Enter unhandled; they fire on a double click.
          if (v->setup.kind == ViewKind::kLines || v->current < 0) return false;
          fire(v, v->current);
          return true;
        default:
          return false;
      }
      if (to >= 0) set_current(v, to);
      return true;
    }
    case ViewKind::kButtons:
      switch (vk) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          // Left and Up step back, Right and Down step forward, in both cases through step's
          // wrapping rules.
          const int to = step(v, v->current, vk == VK_LEFT || vk == VK_UP ? -1 : 1);
          if (to >= 0) set_current(v, to);
          return true;
        }
        case VK_SPACE:
        case VK_RETURN:
          if (v->current < 0) return false;
          fire(v, v->current);
          return true;
        default:
          return false;
      }
    case ViewKind::kMenuBar:
      return false;
  }
  return false;
}

// Closes any open pull-down first. It then marks the title current and puts the bar into keyboard
// mode. Next it opens a pop-up over the group's lines, from the line after the title up to
// group_end, just below the title.
void open_group(View* v, int row) {
  if (row < 0 || row >= static_cast<int>(v->rows.size())) return;
  close_group(v);
  const Row& r = v->rows[row];
  const intptr_t first = next_line(text_contents(v->text), r.pos);
  v->menu_mode = true;
  v->current = row;
  InvalidateRect(v->hwnd, nullptr, FALSE);
  // An empty group still highlights its title, but no pop-up is opened.
  if (first < 0 || first >= r.group_end) return;  // an empty group opens nothing
  PopupOptions options;
  options.text = v->text;
  options.begin = first;
  options.end = r.group_end;
  // The title's bottom-left corner is converted from content coordinates to client coordinates,
  // then to screen coordinates.
  options.at = {r.rc.left - v->scroll_x, r.rc.bottom - v->scroll_y};
  ClientToScreen(v->hwnd, &options.at);
  // With no target set, commands go to the bar's frame window.
  options.target = v->setup.target ? v->setup.target : frame_window_of(v->hwnd);
  options.bar = v->hwnd;
  v->popup = open_popup(options);
  v->popup_group = row;
}

void close_group(View* v) {
  HWND popup = v->popup;
  v->popup = nullptr;  // cleared first: the pop-up's goodbye must not end the keyboard mode
  v->popup_group = -1;
  if (popup) close_popup(popup);
}

// pt is in client coordinates, and hit_row turns it into a row index.
void mouse(View* v, UINT message, POINT pt) {
  const int row = hit_row(v, pt);
  const bool selectable = row >= 0 && v->rows[row].selectable;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (v->setup.kind == ViewKind::kMenuBar) {
        if (!selectable) return;
        // Clicking the title whose pull-down is open closes it and leaves menu mode.
        if (v->popup && v->popup_group == row) {
          menu_bar_leave_mode(v->hwnd);
        } else if (v->popup_closed_at == static_cast<DWORD>(GetMessageTime()) &&
                   v->popup_closed_group == row) {
          // The click that closed this title's pull-down (through the message hook) ends here.
        } else {
          open_group(v, row);
        }
        return;
      }
      // Clicking an item list or a button row gives it the focus; pop-ups and text views do not
      // take the focus.
      if (!v->setup.popup && v->setup.kind != ViewKind::kText) SetFocus(v->hwnd);
      if (!selectable) return;
      set_current(v, row);
      // Capture keeps the button-up coming here even outside the view, so a press released over
      // another row does not fire.
      v->pressed = row;
      SetCapture(v->hwnd);
      InvalidateRect(v->hwnd, nullptr, FALSE);
      // A double click on a line list fires at once and clears pressed, so the button-up that
      // follows does nothing.
      if (message == WM_LBUTTONDBLCLK && v->setup.kind == ViewKind::kLines) {
        v->pressed = -1;
        ReleaseCapture();
        fire(v, row);
      }
      return;
    case WM_LBUTTONUP: {
      const int pressed = v->pressed;
      v->pressed = -1;
      if (GetCapture() == v->hwnd) ReleaseCapture();
      InvalidateRect(v->hwnd, nullptr, FALSE);
      // Fires only when released over the row that was pressed. Line lists fire only on a double
      // click.
      if (pressed >= 0 && pressed == row && v->setup.kind != ViewKind::kLines) fire(v, row);
      return;
    }
    case WM_MOUSEMOVE:
      v->hover = row;
      // With a pull-down open, moving over another title switches to that title's pull-down. In
      // pop-up lists the current item follows the pointer.
      if (v->setup.kind == ViewKind::kMenuBar && v->popup && selectable && row != v->popup_group) {
        open_group(v, row);
      } else if (v->setup.popup && selectable) {
        set_current(v, row);
      }
      return;
    default:
      return;
  }
}

}  // namespace qx::view_impl

namespace qx {

// The command goes to target's frame window, or to target itself if it has no frame. A null target
// falls back to the view's frame. lParam carries the target window.
void send_view_command(HWND view, Id id, HWND target) {
  if (!target) target = frame_window_of(view);
  HWND frame = frame_window_of(target);
  HWND to = frame ? frame : target;
  if (to) SendMessageW(to, kMsgViewCommand, id, reinterpret_cast<LPARAM>(target));
}

}  // namespace qx
