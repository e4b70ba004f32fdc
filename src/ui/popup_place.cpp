// Pop-up placement.
#include "ui/popup_place.h"

namespace qx {

PopupPlace place_popup(const PopupRequest& r) {
  PopupPlace out;
  PopupRect& p = out.rect;
  p = {r.x, r.y, r.x + r.width, r.y + r.height};
  if (p.height() > r.work.height()) {
    p.top = r.work.top;
    p.bottom = r.work.bottom;
    out.scroll = true;
  }
  // Overflow at the right and bottom first, so that a pop-up wider than the work area keeps its
  // left edge visible after the left and top corrections.
  int dx = 0, dy = 0;
  if (p.right > r.work.right) dx = r.work.right - p.right;
  if (p.bottom > r.work.bottom) dy = r.work.bottom - p.bottom;
  if (p.left + dx < r.work.left) dx = r.work.left - p.left;
  if (p.top + dy < r.work.top) dy = r.work.top - p.top;
  p = {p.left + dx, p.top + dy, p.right + dx, p.bottom + dy};

  const bool under_pointer =
      r.pointer_x >= p.left && r.pointer_x < p.right && r.pointer_y >= p.top && r.pointer_y < p.bottom;
  if (r.left_button_down && under_pointer) {
    // A release of the button must not choose an item by accident: step aside.
    const int width = p.width();
    if (r.pointer_x >= (r.work.left + r.work.right) / 2) {
      p.right = r.pointer_x - 2 * r.spacing;
      p.left = p.right - width;
    } else {
      p.left = r.pointer_x + 2 * r.spacing;
      p.right = p.left + width;
    }
  }
  return out;
}

}  // namespace qx
