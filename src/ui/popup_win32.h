// Pop-up menus and lists (class TEXTMENUBASE): a pull-down of a menu bar, a context menu or a
// list to choose from, shown without taking the activation.
#pragma once

#include <windows.h>

#include "core/text.h"

namespace qx {

struct PopupOptions {
  Text* text = nullptr;          // the description (the pop-up's view takes a reference)
  intptr_t begin = 0, end = -1;  // the lines shown
  POINT at{};                    // the anchor, in screen coordinates
  HWND target = nullptr;         // receives the chosen item
  HWND bar = nullptr;            // the menu bar that opened it, told when it closes
  bool list = false;             // a pop-up list: Enter fires ENTER and Esc fires ESC
};

// Opens a pop-up after closing the one it replaces; null when no window could be made.
HWND open_popup(const PopupOptions& options);
void close_popup(HWND popup);
// The open pop-up, or null.
HWND current_popup();
HWND popup_view(HWND popup);
// The menu bar that opened the pop-up, or null for a context menu or list.
HWND popup_bar(HWND popup);
// True for the pop-up or a window inside it.
bool is_in_popup(HWND window);
// Keys for the open pop-up's items (Up, Down, Enter, Esc, accelerators); false when unused.
bool popup_key(HWND popup, UINT vk);

}  // namespace qx
