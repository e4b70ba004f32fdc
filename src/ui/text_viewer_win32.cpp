// The text viewer: a top-level frame with a menu bar, a read-only text view and a key map, run
// on the dialog stack until one of its closing commands arrives.
#include "ui/text_viewer_win32.h"

#include <windows.h>

#include <algorithm>

#include "core/text.h"
#include "ui/frame_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

const char kViewerMenu[] =
    "..メニュー(&F)\n"
    "EXIT\t閉じる(&X)\n";
const char kViewerKeys[] = "{Enter}\tExit\n";

bool closes_viewer(Id id) {
  return id == QXID("EXIT") || id == QXID("OKBTN") || id == QXID("OK") || id == QXID("CANCEL");
}

// A top-level frame's run does not end by itself on a command: this hook ends it on the closing
// ones, and turns the close box into CANCEL so that the run, not the window, decides.
LRESULT viewer_hook(HWND frame, UINT m, WPARAM wp, LPARAM, void*) {
  if (m == kMsgCommand && closes_viewer(static_cast<Id>(wp))) {
    end_modal(frame, static_cast<Id>(wp));
    return 1;
  }
  if (m == WM_CLOSE) {
    end_modal(frame, QXID("CANCEL"));
    return 1;
  }
  return 0;
}

}  // namespace

Id show_text_viewer(const char* title, const char* text, size_t length) {
  HWND frame = new_top_level_frame();
  if (!frame) return QXID("CANCEL");
  set_frame_title(frame, title);
  Text* menu = text_new();
  text_append(menu, kViewerMenu);
  set_frame_part(frame, QXID("MENU"), menu);
  text_release(menu);
  set_frame_keys(frame, kViewerKeys);
  Text* contents = text_new();
  if (contents && length)
    text_insert(contents, text,
                kInsertLength | static_cast<uint32_t>(std::min<size_t>(length, kInsertLengthMask)));
  ViewSetup setup;
  setup.kind = ViewKind::kText;
  setup.child = kChildMain;
  setup.text = contents;
  HWND view = add_frame_view(frame, setup, 0);
  text_release(contents);
  add_frame_hook(frame, viewer_hook, nullptr, false);
  SetWindowPos(frame, nullptr, 0, 0, 600, 440, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  center_frame(frame);
  ShowWindow(frame, SW_SHOW);
  if (view) SetFocus(view);
  Id chosen = 0;
  while (!closes_viewer(chosen)) {
    chosen = run_modal(frame);
    if (!chosen || !is_frame(frame)) chosen = QXID("CANCEL");
  }
  remove_frame_hook(frame, viewer_hook, nullptr);
  close_frame(frame);
  return chosen;
}

}  // namespace qx
