// Drawing a text view: lines of text, menu-bar titles, item rows with their marks, buttons.
#include <algorithm>

#include "ui/item_options.h"
#include "ui/toolkit_win32.h"
#include "ui/view_internal_win32.h"

namespace qx::view_impl {

namespace {

// Uses the system's cached color brush, which needs no deleting.
void fill(HDC dc, const RECT& rc, int sys_color) {
  FillRect(dc, &rc, GetSysColorBrush(sys_color));
}

void draw_label(HDC dc, const std::wstring& s, RECT rc, UINT flags) {
  DrawTextW(dc, s.c_str(), static_cast<int>(s.size()), &rc, DT_SINGLELINE | DT_VCENTER | flags);
}

// Check boxes and radios always get a 13-pixel box, checked or not. A plain item gets a check mark
// only when it is checked.
void draw_mark(HDC dc, const Row& r, int x, int y) {
  if (!(r.flags & (kItemCheckBox | kItemRadio))) {
    if (!(r.flags & kItemChecked)) return;
  }
  RECT box{x, y, x + 13, y + 13};
  UINT state = r.flags & kItemRadio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (r.flags & kItemChecked) state |= DFCS_CHECKED;
  if (r.flags & kItemDisabled) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &box, DFC_BUTTON, state);
}

void paint_text(View* v, HDC dc, const RECT& clip) {
  const int lh = line_height();
  const int sp = spacing_unit();
  fill(dc, clip, COLOR_WINDOW);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  if (v->lines.empty()) return;
  const char* s = text_contents(v->text);
  const intptr_t length = text_length(v->text);
  // Lines start at sp and are lh apart in content coordinates. Example: clip.top 0, scroll_y 100,
  // sp 4, lh 16 gives (0 + 100 - 4) / 16 = 6.
  const int first = std::max(0, static_cast<int>((clip.top + v->scroll_y - sp) / lh));
  for (int i = first; i < static_cast<int>(v->lines.size()); ++i) {
    const int y = sp + i * lh - v->scroll_y;
    if (y > clip.bottom) break;
    const intptr_t p = v->lines[i];
    // A line ends at the next line's start, or at the text end for the last line. Trailing CR and
    // LF are trimmed so they are not drawn.
    intptr_t e = i + 1 < static_cast<int>(v->lines.size()) ? v->lines[i + 1] : length;
    while (e > p && (s[e - 1] == '\n' || s[e - 1] == '\r')) --e;
    const std::wstring w = wide_text(s + p, e - p);
    // Tabs expand at the default stops, counted from the line's own left edge, so columns stay
    // aligned while scrolling sideways.
    TabbedTextOutW(dc, sp - v->scroll_x, y, w.c_str(), static_cast<int>(w.size()), 0, nullptr,
                   sp - v->scroll_x);
  }
}

void paint_menu_bar(View* v, HDC dc, const RECT& client) {
  fill(dc, client, COLOR_MENU);
  for (size_t i = 0; i < v->rows.size(); ++i) {
    const Row& r = v->rows[i];
    // A title is highlighted only in menu mode, so the current index shows nothing while the bar
    // is idle.
    const bool hot = v->menu_mode && static_cast<int>(i) == v->current;
    if (hot) fill(dc, r.rc, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    draw_label(dc, r.label, r.rc, DT_CENTER);
  }
  RECT line{client.left, client.bottom - 1, client.right, client.bottom};
  fill(dc, line, COLOR_3DSHADOW);
}

void paint_rows(View* v, HDC dc, const RECT& client) {
  const bool focused = GetFocus() == v->hwnd || v->setup.popup;
  const bool lines = v->setup.kind == ViewKind::kLines;
  // The mark column must match layout(), since the row widths were measured with it. Line lists
  // use sp. Pop-ups, and lists with any check box or radio, leave 22 pixels. Other lists use sp +
  // 2.
  const bool marks = v->setup.popup || std::any_of(v->rows.begin(), v->rows.end(), [](const Row& r) {
                       return (r.flags & (kItemCheckBox | kItemRadio)) != 0;
                     });
  const int mark = lines ? spacing_unit() : marks ? 22 : spacing_unit() + 2;
  fill(dc, client, v->setup.popup ? COLOR_MENU : COLOR_WINDOW);
  for (size_t i = 0; i < v->rows.size(); ++i) {
    const Row& r = v->rows[i];
    RECT rc = r.rc;
    OffsetRect(&rc, -v->scroll_x, -v->scroll_y);
    // The rectangle is moved into client coordinates, and rows wholly outside the client are
    // skipped.
    if (rc.bottom < client.top || rc.top > client.bottom) continue;
    if (r.kind == LineKind::kSeparator || r.kind == LineKind::kSpacer) {
      // Separators and spacers draw as a one-pixel rule across the middle of their row.
      RECT rule{rc.left + 2, (rc.top + rc.bottom) / 2, rc.right - 2, (rc.top + rc.bottom) / 2 + 1};
      fill(dc, rule, COLOR_3DSHADOW);
      continue;
    }
    const bool current = static_cast<int>(i) == v->current;
    // Disabled items are gray. Group titles turn gray below even when current, and this overrides
    // the highlight text color.
    int text_color = r.selectable || r.kind != LineKind::kItem ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    if (current && focused) {
      fill(dc, rc, COLOR_HIGHLIGHT);
      text_color = COLOR_HIGHLIGHTTEXT;
    } else if (current) {
      fill(dc, rc, COLOR_3DLIGHT);
    }
    if (r.kind == LineKind::kGroup || r.kind == LineKind::kSubGroup) text_color = COLOR_GRAYTEXT;
    draw_mark(dc, r, rc.left + 5, (rc.top + rc.bottom - 13) / 2);
    SetTextColor(dc, GetSysColor(text_color));
    RECT label{rc.left + mark, rc.top, rc.right - 6, rc.bottom};
    // Line lists draw raw text with expanded tabs. Other lists treat "&" as an accelerator mark.
    draw_label(dc, r.label, label, lines ? DT_NOPREFIX | DT_EXPANDTABS : 0);
    // The key text is drawn right-aligned in the same rectangle as the label.
    if (!r.keys.empty()) draw_label(dc, r.keys, label, DT_RIGHT | DT_NOPREFIX);
  }
}

void paint_buttons(View* v, HDC dc, const RECT& client) {
  const bool focused = GetFocus() == v->hwnd;
  // Painting over the parent's class background brush makes the strip match the window behind it.
  FillRect(dc, &client, reinterpret_cast<HBRUSH>(GetClassLongPtrW(GetParent(v->hwnd), GCLP_HBRBACKGROUND)));
  for (size_t i = 0; i < v->rows.size(); ++i) {
    const Row& r = v->rows[i];
    // Separators and spacers only make gaps, which layout() adds.
    if (r.kind != LineKind::kItem && r.kind != LineKind::kCaption) continue;
    RECT rc = r.rc;
    const bool current = static_cast<int>(i) == v->current;
    SetTextColor(dc, GetSysColor(r.selectable ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // Check boxes and radios draw a mark with the label 18 pixels to its right. The focus
    // rectangle goes around the label only.
    if (r.flags & (kItemCheckBox | kItemRadio)) {
      draw_mark(dc, r, rc.left + 1, (rc.top + rc.bottom - 13) / 2);
      RECT label{rc.left + 18, rc.top, rc.right, rc.bottom};
      draw_label(dc, r.label, label, 0);
      if (current && focused) {
        RECT focus{label.left - 2, label.top + 3, label.right, label.bottom - 3};
        DrawFocusRect(dc, &focus);
      }
      continue;
    }
    // The default button wears a dark outline, as push buttons do.
    const bool is_default = (r.flags & kItemDefault) != 0;
    if (is_default) {
      FrameRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
      InflateRect(&rc, -1, -1);
    }
    // The button looks pushed while the mouse button is held down on it.
    DrawFrameControl(dc, &rc, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (static_cast<int>(i) == v->pressed ? DFCS_PUSHED : 0));
    draw_label(dc, r.label, rc, DT_CENTER);
    if (current && focused) {
      RECT focus = rc;
      InflateRect(&focus, -4, -4);
      DrawFocusRect(dc, &focus);
    }
  }
}

}  // namespace

// Selects the toolkit font and transparent text, paints by view kind, then puts the old font back.
void paint(View* v, HDC dc, const RECT& clip) {
  RECT client{};
  GetClientRect(v->hwnd, &client);
  HGDIOBJ old = SelectObject(dc, toolkit_font());
  SetBkMode(dc, TRANSPARENT);
  switch (v->setup.kind) {
    case ViewKind::kText:
      paint_text(v, dc, clip);
      break;
    case ViewKind::kMenuBar:
      paint_menu_bar(v, dc, client);
      break;
    case ViewKind::kButtons:
      paint_buttons(v, dc, client);
      break;
    case ViewKind::kItems:
    case ViewKind::kLines:
      paint_rows(v, dc, client);
      break;
  }
  SelectObject(dc, old);
}

}  // namespace qx::view_impl
