// The text view window (class TXVIEW): shows a text, or an item description as a menu bar, a
// list of items (pull-downs, check boxes, radio buttons), a button row or a list of lines to
// choose from. Chosen items go to the view's target as commands (message 1921).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

enum class ViewKind : uint8_t {
  kText,     // a read-only text that scrolls
  kMenuBar,  // the ".." groups side by side; each opens its pull-down
  kItems,    // one item per row: pull-downs, pop-up lists, check boxes and radio buttons
  kButtons,  // a button row (check boxes may stand in it too)
  kLines,    // every line of a text is an entry to choose (lists of windows or files)
};

struct ViewSetup {
  ViewKind kind = ViewKind::kText;
  int child = 0;
  Text* text = nullptr;          // the view holds a reference of its own
  intptr_t begin = 0, end = -1;  // the lines shown (a pull-down shows one group); -1: to the end
  HWND target = nullptr;         // receives the chosen items; null: the view's frame
  bool follow_end = false;       // kText: stay at the end while the text grows (logs)
  bool popup = false;            // lives in a pop-up: the mouse pointer makes items current
  HWND bar = nullptr;            // the menu bar that opened this pull-down
};

HWND create_view(HWND parent, const ViewSetup& setup, DWORD extra_style = 0);
bool is_view(HWND window);

Text* view_text(HWND view);
ViewKind view_kind(HWND view);
// Shows another text (the view takes a reference; the old one is released).
void view_set_text(HWND view, Text* text);
// The text changed: re-read it and repaint.
void view_refresh(HWND view);
// Scrolls back to the first line (a view that follows its end stops following until it is
// scrolled there again).
void view_scroll_home(HWND view);
// The size the content wants, in pixels, without scroll bars.
SIZE view_content_size(HWND view);

// The current item: made current by identifier (false when no selectable item has it); its
// identifier, its line start (for kLines: the line's), or 0 / -1.
bool view_select(HWND view, Id item);
Id view_current(HWND view);
intptr_t view_current_line(HWND view);

// Sends a chosen identifier from a view: message 1921 to the frame of the target (the view's
// frame when target is null), carrying the target.
void send_view_command(HWND view, Id id, HWND target);

// Keys a frame hands to its views. Each returns false when the view had no use for the key.
bool view_takes_enter(HWND view);
bool view_accelerator(HWND view, char key);
bool view_fire_default(HWND view);  // the default button (b), else OK
// Moves the current item by one with Tab; false at the end (the frame moves on to the next view).
bool view_tab(HWND view, bool backwards, bool from_outside);
bool view_has_items(HWND view);

// Menu bars in keyboard mode.
void menu_bar_enter_mode(HWND bar, int group, bool open);
void menu_bar_leave_mode(HWND bar);
bool menu_bar_in_mode(HWND bar);
bool menu_bar_key(HWND bar, UINT vk);
bool menu_bar_accelerator(HWND bar, char key);
// Told by a pull-down that it is going away.
void menu_bar_popup_closed(HWND bar, HWND popup);
// The pull-down or pop-up list a view opened, or null.
HWND view_popup(HWND view);

// The status message pop-up kept with a view.
HWND view_status_message(HWND view);
void set_view_status_message(HWND view, HWND popup);

// The third field of the item under the mouse pointer, for the hover tip.
bool view_hover_tip(HWND view, std::string* tip);

}  // namespace qx
