// Modal runs of dialog frames on the dialog stack shared by all frames of the thread.
#include "ui/frame_internal_win32.h"
#include "ui/loop_win32.h"
#include "ui/status_window_win32.h"

namespace qx {

using frame_impl::Frame;
using frame_impl::frame_of;

namespace {

HWND g_stack[kMaxDialogDepth];
int g_depth = 0;

void remove_from_stack(HWND frame) {
  for (int i = g_depth - 1; i >= 0; --i) {
    if (g_stack[i] != frame) continue;
    for (int j = i; j + 1 < g_depth; ++j) g_stack[j] = g_stack[j + 1];
    --g_depth;
    return;
  }
}

}  // namespace

int dialog_depth() {
  return g_depth;
}

Id run_modal(HWND frame) {
  Frame* f = frame_of(frame);
  if (!f || (f->flags & kFrameRunning)) return 0;
  f->flags |= kFrameRunning;
  f->result = 0;
  if (g_depth == kMaxDialogDepth) {
    print_notice("これ以上ダイアログを開けません\n");
    f->flags &= static_cast<uint8_t>(~kFrameRunning);
    return QXID("CANCEL");
  }
  g_stack[g_depth++] = frame;
  Id result = 0;
  MSG msg;
  for (;;) {
    f = frame_of(frame);
    if (!f) {
      result = QXID("CANCEL");  // the frame went away under its run
      break;
    }
    if (f->result) {
      result = f->result;
      break;
    }
    if (!fetch_message(&msg)) {
      // The program is ending: every loop down to the program's own has to see the end too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      result = QXID("CANCEL");
      break;
    }
    if (toolkit_pretranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  remove_from_stack(frame);
  if ((f = frame_of(frame))) {
    f->flags &= static_cast<uint8_t>(~kFrameRunning);
    f->result = 0;
  }
  return result;
}

bool end_modal(HWND frame, Id id) {
  if (g_depth == 0) return false;
  if (g_stack[g_depth - 1] != frame) {
    print_notice("ダイアログは、最後に開いた順から閉じてください\n");
    return false;
  }
  Frame* f = frame_of(frame);
  if (!f || !id) return false;
  f->result = id;
  return true;
}

}  // namespace qx
