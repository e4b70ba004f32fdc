// The default dialog hook: commands of views reach their target, window commands are carried
// out, and any other command ends the modal run of a dialog frame.
#include <vector>

#include "ui/frame_internal_win32.h"
#include "ui/status_window_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_list_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace frame_impl {

namespace {

BOOL CALLBACK collect_frame(HWND w, LPARAM out) {
  if (has_class(w, kClassFrame) && IsWindowVisible(w) && !GetWindow(w, GW_OWNER)) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
  }
  return TRUE;
}

// Activates the next or previous top-level frame of the program, in screen order.
void step_window(HWND frame, int delta) {
  std::vector<HWND> frames;
  EnumThreadWindows(GetCurrentThreadId(), collect_frame, reinterpret_cast<LPARAM>(&frames));
  if (frames.size() < 2) return;
  size_t at = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i] == frame) at = i;
  }
  HWND to = frames[(at + frames.size() + delta) % frames.size()];
  SetWindowPos(to, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(to);
}

void fit_to_work_area(HWND frame) {
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  HWND active = GetActiveWindow();
  if (!GetMonitorInfoW(MonitorFromWindow(active ? active : frame, MONITOR_DEFAULTTOPRIMARY), &mi)) return;
  const RECT& r = mi.rcWork;
  SetWindowPos(frame, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
}

// WRO moves the focus to the next view, WRT to the first, WR1 to WR4 to that view.
void focus_part(HWND frame, Id id) {
  const std::vector<HWND> views = frame_views(frame);
  if (views.empty()) return;
  size_t to = 0;
  if (id == QXID("WRO")) {
    for (size_t i = 0; i < views.size(); ++i) {
      if (views[i] == GetFocus()) to = (i + 1) % views.size();
    }
  } else if (id != QXID("WRT")) {
    to = id - QXID("WR1");
    if (to >= views.size()) return;
  }
  SetFocus(views[to]);
}

}  // namespace

bool window_command(HWND frame, Id id, LPARAM value) {
  switch (id) {
    case QXID("CLOSE"):
      PostMessageW(frame, WM_CLOSE, 0, 0);
      return true;
    case QXID("CLBTN"):
      ShowWindow(frame, SW_MINIMIZE);
      return true;
    case QXID("FULLY"):
      fit_to_work_area(frame);
      return true;
    case QXID("SHOW"): {
      // The value names a window of this program to bring into view, or is a show command.
      HWND target = reinterpret_cast<HWND>(value);
      if (value && is_own_window(target) && !(GetWindowLongW(target, GWL_STYLE) & WS_CHILD)) {
        ShowWindow(target, IsIconic(target) ? SW_RESTORE : SW_SHOW);
        SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      } else if (value >= SW_HIDE && value <= SW_MAX) {
        ShowWindow(frame, static_cast<int>(value));
      }
      return true;
    }
    case QXID("WINDOW"):
      open_window_list();
      return true;
    case QXID("WINNXT"):
      step_window(frame, 1);
      return true;
    case QXID("WINPRE"):
      step_window(frame, -1);
      return true;
    case QXID("STATW"):
    case QXID("STATW1"):
    case QXID("STATWA"):
      status_window_command(id);
      return true;
    case QXID("WRO"):
    case QXID("WRT"):
    case QXID("WR1"):
    case QXID("WR2"):
    case QXID("WR3"):
    case QXID("WR4"):
      focus_part(frame, id);
      return true;
    default:
      return false;
  }
}

LRESULT default_dialog_hook(HWND frame, UINT m, WPARAM wp, LPARAM lp, void*) {
  const Id id = static_cast<Id>(wp);
  if (m == kMsgViewCommand) {
    if (id == QXID("ENTER")) {
      HWND focus = GetFocus();
      if (!(is_view(focus) && view_takes_enter(focus))) frame_enter(frame);
      return 1;
    }
    if (window_command(frame, id, 0)) return 1;
    // The target arrived in a message: only a window of this program is believed.
    HWND target = reinterpret_cast<HWND>(lp);
    if (!is_own_window(target)) target = frame;
    SendMessageW(target, kMsgCommand, id, 0);
    return 1;
  }
  if (m == kMsgCommand) {
    if (window_command(frame, id, lp)) return 1;
    Frame* f = frame_of(frame);
    if (f && (f->flags & kFrameRunning) && !(f->flags & kFrameTopLevel)) {
      end_modal(frame, id);
      return 1;
    }
  }
  return 0;
}

}  // namespace frame_impl

}  // namespace qx
