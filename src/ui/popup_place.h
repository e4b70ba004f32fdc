// Where a pop-up goes: at its anchor, kept inside the work area of the active window, and moved
// beside the pointer when it would open under a pressed mouse button.
#pragma once

namespace qx {

struct PopupRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

struct PopupPlace {
  PopupRect rect;
  bool scroll = false;  // taller than the work area: it takes its full height and scrolls
};

struct PopupRequest {
  int x = 0, y = 0;           // the anchor: the wanted top-left corner
  int width = 0, height = 0;  // content and borders
  PopupRect work;             // the work area
  int pointer_x = 0, pointer_y = 0;
  bool left_button_down = false;
  int spacing = 4;  // the spacing unit
};

PopupPlace place_popup(const PopupRequest& r);

}  // namespace qx
