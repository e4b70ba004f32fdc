// The window list dialog.
#include "ui/window_list_win32.h"

// The system's headers need <windows.h> first.
// clang-format off
#include <windows.h>
#include <imm.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/format.h"
#include "core/history.h"
#include "ui/frame_win32.h"
#include "ui/item_line.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

// Set before the list is built and cleared only after the dialog closes or no frame could be made,
// so a second call while the list is up returns at once.
bool g_open = false;
// Points at the list only while frames are asked with WINDOW; window_list_being_made hands it out
// so a frame can check that the text in lParam is this one.
Text* g_collecting = nullptr;

// Keeps visible, unowned windows of the frame class that is_own_window accepts, and returns TRUE
// so the enumeration always runs over every top-level window.
BOOL CALLBACK collect(HWND w, LPARAM out) {
  if (has_class(w, kClassFrame) && is_own_window(w) && !GetWindow(w, GW_OWNER) && IsWindowVisible(w)) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
  }
  return TRUE;
}

// The window named by the chosen line, when it is one of those listed.
HWND chosen_window(Text* list, intptr_t line, const std::vector<HWND>& listed) {
  // A view with no current line gives -1 here.
  if (line < 0) return nullptr;
  const char* field = item_field(text_contents(list) + line, 2);
  if (!field) return nullptr;
  HWND w = reinterpret_cast<HWND>(static_cast<intptr_t>(std::strtol(field, nullptr, 10)));
  // The number read back must match an enumerated frame, so the 0 of the heading and recent-file
  // lines, or a non-numeric field, gives null.
  return std::find(listed.begin(), listed.end(), w) != listed.end() ? w : nullptr;
}

// One line for each file of the recent-files history.
void add_recent_files(Text* list) {
  // The history is copied out whole so its text can be released before the lines are split.
  Text* history = open_history(QXID("FHIST"));
  if (!history) return;
  const std::string names(text_contents(history), static_cast<size_t>(text_length(history)));
  text_release(history);
  // Splits on LF and drops a trailing CR; empty lines are skipped, so "a.txt\r\n\r\nb.txt" gives
  // two lines, each of kind 02 with a 0 handle.
  for (size_t at = 0; at < names.size();) {
    size_t end = names.find('\n', at);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(at, end - at);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (!name.empty()) text_print(list, "%02zd\t0\t%s\n", 2, name.c_str());
    at = end + 1;
  }
}

}  // namespace

Text* window_list_being_made() {
  return g_collecting;
}

void open_window_list() {
  if (g_open) return;
  g_open = true;
  std::vector<HWND> frames;  // in screen order, from the top
  EnumWindows(collect, reinterpret_cast<LPARAM>(&frames));
  Text* list = text_new();
  // Published only for the query loop below and cleared before the heading and recent files are
  // added, so frames can append their own lines after their own entry.
  g_collecting = list;
  for (HWND w : frames) {
    wchar_t title[256];
    GetWindowTextW(w, title, 256);
    // Each frame gets a line of kind 01 with its handle in decimal and its title as text.
    text_print(list, "%02zd\t%d\t%s\n", 1, static_cast<int>(reinterpret_cast<intptr_t>(w)),
               internal_text(title).c_str());
    DWORD_PTR ignored = 0;
    // SMTO_ABORTIFHUNG with a 100 ms limit keeps a hung frame from holding up the list; only the
    // lines it appends to list matter, not the result.
    SendMessageTimeoutW(w, kMsgQuery, QXID("WINDOW"), reinterpret_cast<LPARAM>(list), SMTO_ABORTIFHUNG, 100,
                        &ignored);
  }
  g_collecting = nullptr;
  text_print(list, "%02zd\t0\t%s\n", 1, "最近開いたファイル");
  add_recent_files(list);

  HWND frame = new_dialog_frame();
  // Without a frame the list is released and g_open cleared, so a later call can try again.
  if (!frame) {
    text_release(list);
    g_open = false;
    return;
  }
  set_frame_title(frame, "ウィンドウ一覧");
  Text* buttons = text_format(
      "OK(b)\t  OK  "
      "\n--\nCANCEL\tキャンセル\n--\nCLOSE\tウィンドウを閉じる(&C)%s\n--\nSAVEAL\tすべて保存(&L)%s\n--\n"
      "OPEN\t開く(&O) >>%s\n",
      "", "", "");
  set_frame_part(frame, QXID("BUTTON"), buttons);
  text_release(buttons);
  ViewSetup setup;
  setup.kind = ViewKind::kLines;
  setup.child = kChildMain;
  setup.text = list;
  HWND view = add_frame_view(frame, setup, 0);
  fit_frame(frame, 360, 640);
  center_frame(frame);
  // The input method would only get in the way of choosing with keys.
  HIMC ime = ImmGetContext(frame);
  // Remembered so the open state can be given back once the dialog is done.
  const BOOL ime_was_open = ime && ImmGetOpenStatus(ime);
  if (ime_was_open) ImmSetOpenStatus(ime, FALSE);
  ShowWindow(frame, SW_SHOW);
  if (view) {
    SetFocus(view);
    view_tab(view, false, true);
  }
  Id chosen = 0;
  // run_modal returns identifiers one at a time; only 0 and the six listed end the loop, any other
  // keeps the dialog running.
  for (;;) {
    chosen = run_modal(frame);
    if (!chosen || chosen == QXID("CANCEL") || chosen == QXID("OK") || chosen == QXID("OPEN") ||
        chosen == QXID("FILE") || chosen == QXID("CLOSE") || chosen == QXID("SAVEAL")) {
      break;
    }
  }
  // The chosen line is read before close_frame, and only while both frame and view still exist.
  HWND target = is_frame(frame) && view ? chosen_window(list, view_current_line(view), frames) : nullptr;
  if (ime) {
    if (ime_was_open) ImmSetOpenStatus(ime, TRUE);
    ImmReleaseContext(frame, ime);
  }
  close_frame(frame);
  text_release(list);
  g_open = false;
  // OK restores a minimised target before activating it; without a matching line nothing happens.
  if (chosen == QXID("OK")) {
    if (target) {
      ShowWindow(target, IsIconic(target) ? SW_RESTORE : SW_SHOW);
      SetActiveWindow(target);
    }
  } else if (chosen == QXID("CLOSE")) {
    // Posted rather than sent, so the chosen frame closes after this dialog has gone.
    if (target) PostMessageW(target, WM_CLOSE, 0, 0);
  } else if (chosen && chosen != QXID("CANCEL")) {
    // OPEN, FILE and SAVEAL go as kMsgCommand to whatever window is active after the dialog
    // closed; CANCEL and 0 do nothing.
    PostMessageW(GetActiveWindow(), kMsgCommand, chosen, 0);
  }
}

}  // namespace qx
