// The message box builder: a dialog frame with the message in a read-only view, the button row
// of the kind, and the IGNORE row when asked for.
#include "ui/message_box_win32.h"

#include <windows.h>

#include "core/ask.h"
#include "core/ui_thread.h"
#include "ui/frame_win32.h"
#include "ui/item_options.h"
#include "ui/item_state.h"
#include "ui/message_buttons.h"
#include "ui/status_window_win32.h"
#include "ui/toolkit_win32.h"

namespace qx {

namespace {

bool g_sounds = false;

// Windows belong to the user-interface thread: a question from any other thread gets the answer
// of its default button rather than a window that no loop would serve.
int answer_question(uint32_t flags, const char* message, void*) {
  return is_ui_thread() ? message_box(flags, message) : ask_default_answer(flags);
}

bool ignore_checked(Text* row) {
  const intptr_t line = find_item_line(row, QXID("IGNORE"));
  return line >= 0 && (item_flags(row, line, kItemRead) & kItemChecked);
}

}  // namespace

int message_box(uint32_t flags, const char* message) {
  if (g_sounds) MessageBeep((flags & 0xFF) == 0 ? MB_ICONASTERISK : MB_ICONQUESTION);
  mirror_message(message ? message : "");
  HWND frame = new_dialog_frame();
  if (!frame) return ask_default_answer(flags);
  set_frame_title(frame, kProductName);
  Text* buttons = message_button_row(flags);
  HWND row = set_frame_part(frame, QXID("BUTTON"), buttons);
  text_release(buttons);
  Text* ignore = nullptr;
  if (flags & kAskIgnoreRow) {
    ignore = text_new();
    text_append(ignore, message_ignore_row());
    ViewSetup setup;
    setup.kind = ViewKind::kButtons;
    setup.child = kChildCheckRow;
    setup.text = ignore;
    add_frame_view(frame, setup, QXID("BOTTOM"));
  }
  Text* text = text_new();
  text_append(text, message ? message : "");
  ViewSetup setup;
  setup.kind = ViewKind::kText;
  setup.child = kChildMessage;
  setup.text = text;
  add_frame_view(frame, setup, 0);
  text_release(text);
  fit_frame(frame, 280, 900);
  center_frame(frame);
  ShowWindow(frame, SW_SHOW);
  if (row) {
    view_select(row, message_focus(flags));
    SetFocus(row);
  }
  int answer = 0;
  while (!answer) {
    const Id chosen = run_modal(frame);
    if (!chosen || !is_frame(frame)) {
      answer = kAskCancel;
      break;
    }
    answer = message_answer(chosen, ignore && ignore_checked(ignore));
  }
  text_release(ignore);
  close_frame(frame);
  return answer;
}

int message_box_v(uint32_t flags, TextArg format, FormatArgs args) {
  Text* text = text_vformat(format, args);
  const int answer = message_box(flags, text ? text_contents(text) : "");
  text_release(text);
  return answer;
}

void install_message_boxes() {
  set_ask_handler(answer_question, nullptr);
}

void set_message_sounds(bool on) {
  g_sounds = on;
}

}  // namespace qx
