// Pop-up placement: kept inside the work area, taller ones fill its height and scroll, and one
// that would open under a pressed button steps aside from the pointer.
#include "ui/popup_place.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

PopupRequest request(int x, int y, int w, int h) {
  PopupRequest r;
  r.x = x;
  r.y = y;
  r.width = w;
  r.height = h;
  r.work = {0, 0, 1280, 760};
  r.pointer_x = r.pointer_y = -1;
  return r;
}

TEST(PopupPlace, StaysInsideTheWorkArea) {
  const struct {
    int x, y, w, h;
    PopupRect expected;
    bool scroll;
  } cases[] = {
      {100, 100, 200, 150, {100, 100, 300, 250}, false},
      {1200, 100, 200, 150, {1080, 100, 1280, 250}, false},  // ends at the right edge
      {100, 700, 200, 150, {100, 610, 300, 760}, false},     // ends at the bottom
      {-50, -20, 200, 150, {0, 0, 200, 150}, false},         // left and top edges
      {100, 300, 200, 2000, {100, 0, 300, 760}, true},       // taller than the work area
      {0, 0, 1500, 100, {0, 0, 1500, 100}, false},           // wider: its left edge stays in view
  };
  for (const auto& c : cases) {
    const PopupPlace p = place_popup(request(c.x, c.y, c.w, c.h));
    EXPECT_EQ(p.rect.left, c.expected.left) << c.x << "," << c.y;
    EXPECT_EQ(p.rect.top, c.expected.top) << c.x << "," << c.y;
    EXPECT_EQ(p.rect.right, c.expected.right) << c.x << "," << c.y;
    EXPECT_EQ(p.rect.bottom, c.expected.bottom) << c.x << "," << c.y;
    EXPECT_EQ(p.scroll, c.scroll) << c.x << "," << c.y;
  }
}

TEST(PopupPlace, StepsAsideFromAPressedButton) {
  PopupRequest r = request(900, 200, 200, 150);
  r.left_button_down = true;
  r.pointer_x = 950;  // in the right half: the pop-up goes to the pointer's left
  r.pointer_y = 250;
  PopupPlace p = place_popup(r);
  EXPECT_EQ(p.rect.right, 950 - 8);
  EXPECT_EQ(p.rect.width(), 200);
  EXPECT_EQ(p.rect.top, 200);

  r = request(100, 200, 200, 150);
  r.left_button_down = true;
  r.pointer_x = 150;  // in the left half: to its right
  r.pointer_y = 250;
  p = place_popup(r);
  EXPECT_EQ(p.rect.left, 150 + 8);
  EXPECT_EQ(p.rect.width(), 200);

  r.left_button_down = false;  // without the button it stays where it was asked to be
  EXPECT_EQ(place_popup(r).rect.left, 100);
  r.left_button_down = true;
  r.pointer_y = 500;  // the pointer outside the pop-up: no need to move
  EXPECT_EQ(place_popup(r).rect.left, 100);
}

}  // namespace
}  // namespace qx
