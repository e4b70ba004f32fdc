// The record of a text view, shared by the files that build, draw and drive it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/item_line.h"
#include "ui/view_win32.h"

namespace qx::view_impl {

// One entry as shown: a group title of a menu bar, an item, a separator or a line.
struct Row {
  intptr_t pos = 0;        // the line's first byte in the text
  intptr_t group_end = 0;  // menu-bar groups: where the group's lines end
  LineKind kind = LineKind::kText;
  Id id = 0;
  uint32_t flags = 0;  // the item's flag word: check, radio, default, disabled
  std::wstring label;  // "&X" marks accelerators for DrawText; "&&" is a literal "&"
  std::wstring keys;   // the key text after BEL, drawn right-aligned
  std::wstring tip;    // the third field
  RECT rc{};           // in content coordinates
  bool selectable = false;
};

struct View {
  HWND hwnd = nullptr;
  ViewSetup setup;
  Text* text = nullptr;
  std::vector<Row> rows;
  std::vector<intptr_t> lines;   // kText: the start of every line
  intptr_t measured_length = 0;  // kText: the text length the widths were measured for
  int widest = 0;                // kText: the widest line so far
  int current = -1;              // index into rows
  SIZE content{};
  int scroll_x = 0, scroll_y = 0;
  bool evaluated = false;  // the state numbers were written once
  // Menu bars.
  bool menu_mode = false;
  HWND popup = nullptr;  // the open pull-down
  int popup_group = -1;
  DWORD popup_closed_at = 0;    // message time of the last close, so that a click on the
  int popup_closed_group = -1;  // same title closes instead of reopening
  int pressed = -1;             // the row under a pressed mouse button
  int hover = -1;
  HWND status_message = nullptr;
};

View* view_of(HWND window);

// Building rows and their rectangles (view_rows_win32.cpp).
void rebuild(View* v);
void layout(View* v);

// Drawing (view_paint_win32.cpp).
void paint(View* v, HDC dc, const RECT& clip);

// Moving, choosing and the mouse (view_input_win32.cpp).
bool key_down(View* v, UINT vk);
void fire(View* v, int row);
int hit_row(View* v, POINT client);
void mouse(View* v, UINT message, POINT client);
void open_group(View* v, int row);
void close_group(View* v);
void update_scroll_bars(View* v);
void scroll_to(View* v, int x, int y);
void ensure_visible(View* v, int row);
void set_current(View* v, int row);
int step(View* v, int from, int delta);

}  // namespace qx::view_impl
