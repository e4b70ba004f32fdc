// The text viewer shows its text under its title and closes on Enter, on its menu's EXIT and on
// the close box, answering what closed it.
#include "ui/text_viewer_win32.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text.h"
#include "core/ui_thread.h"
#include "gui_driver_win32.h"
#include "ui/frame_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"

namespace qx {
namespace {

using testing::alt;
using testing::close_request;
using testing::GuiDriver;
using testing::press;
using testing::Step;

struct Case {
  const char* name;
  std::vector<Step> keys;
  Id closed_by;
};

TEST(TextViewer, ShowsTheTextAndClosesOnItsKeys) {
  register_ui_thread();
  // The program's own window stays open behind the viewer, as the setup window does: closing the
  // last top-level frame would end the loop.
  HWND owner = new_top_level_frame();
  ASSERT_NE(owner, nullptr);
  const std::string body = "一行目\r\n二行目\r\n";
  std::string shown;
  const Step look = Step(std::function<void()>([&] {
    HWND view = frame_part(GuiDriver::focused_frame(), kChildMain);
    Text* t = view ? view_text(view) : nullptr;
    shown = t ? std::string(text_contents(t), text_length(t)) : "<no view>";
  }));
  const Case cases[] = {
      {"Enter", {look, press(VK_RETURN)}, QXID("EXIT")},
      {"menu EXIT", {look, alt('F'), press('X')}, QXID("EXIT")},
      {"close box", {look, close_request()}, QXID("CANCEL")},
  };
  for (const Case& c : cases) {
    shown.clear();
    GuiDriver driver(c.keys);
    EXPECT_EQ(show_text_viewer("表示の題", body.data(), body.size()), c.closed_by) << c.name;
    EXPECT_TRUE(driver.finished()) << c.name;
    ASSERT_FALSE(driver.seen().empty()) << c.name;
    EXPECT_EQ(driver.seen().front(), L"\x8868\x793A\x306E\x984C") << c.name;
    EXPECT_EQ(shown, body) << c.name;
    EXPECT_EQ(frame_count(), 1) << c.name << ": the viewer is still there";
  }
  DestroyWindow(owner);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
}

}  // namespace
}  // namespace qx
