// Status message pop-ups and the pending status-bar message.
#include "ui/status_message_win32.h"

#include <algorithm>
#include <string>

#include "core/text.h"
#include "os/thread.h"
#include "ui/frame_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"
#include "ui/window_procs_win32.h"

namespace qx {

namespace {

constexpr UINT_PTR kHideTimer = 1;  // the display ends after 3000 ms
constexpr UINT_PTR kPollTimer = 2;  // every 50 ms: follow the view, or go when it has gone

// Made on first use, by whichever thread calls first, and never destroyed.
os::CriticalSection& pending_lock() {
  static auto* lock = new os::CriticalSection;
  return *lock;
}
// Null means no message is waiting; an empty string is still a message, and flushing it removes
// the shown pop-up.
std::string* g_pending = nullptr;  // under pending_lock

// The view that show_status_message stored in slot 0.
HWND view_of_popup(HWND popup) {
  return reinterpret_cast<HWND>(GetWindowLongPtrW(popup, 0));
}

// One line high at the view's bottom edge, or over the whole view when it is not taller than
// two such lines; as wide as the text, never wider than the view.
void place(HWND popup, HWND view) {
  RECT rc;
  GetWindowRect(view, &rc);
  const SIZE c = view_content_size(GetDlgItem(popup, kChildMain));
  // With a line height of 16 and a spacing unit of 4, h is 24: a view 100 tall (more than 48) gets
  // the pop-up on its bottom 24 pixels, while a view 40 tall is covered whole.
  const int h = line_height() + 2 * spacing_unit();
  const int top = rc.bottom - rc.top > 2 * h ? rc.bottom - h : rc.top;
  // The text width plus 2, capped at the view's width.
  const int w = std::min<int>(c.cx + 2, rc.right - rc.left);
  SetWindowPos(popup, HWND_TOP, rc.left, top, w, rc.bottom - top, SWP_NOACTIVATE);
  MoveWindow(GetDlgItem(popup, kChildMain), 0, 0, w, rc.bottom - top, TRUE);
}

}  // namespace

LRESULT CALLBACK status_message_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_TIMER: {
      HWND view = view_of_popup(w);
      // The hide timer ends both timers. The poll timer hides the pop-up while the view is gone or
      // hidden and otherwise places it again, so the pop-up follows the view until the 3000 ms
      // end.
      if (wp == kHideTimer) {
        KillTimer(w, kHideTimer);
        KillTimer(w, kPollTimer);
        ShowWindow(w, SW_HIDE);
      } else if (!IsWindow(view) || !IsWindowVisible(view)) {
        ShowWindow(w, SW_HIDE);
      } else {
        place(w, view);
      }
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(w, m, wp, lp);
}

void show_status_message(HWND view, const char* text) {
  if (!is_view(view)) return;
  HWND popup = view_status_message(view);
  // Null or empty text removes the pop-up and the view's record of it.
  if (!text || !*text) {
    if (popup) DestroyWindow(popup);
    set_view_status_message(view, nullptr);
    return;
  }
  Text* t = text_new();
  text_append(t, text);
  if (!popup && register_toolkit_classes()) {
    // Owned by the view's root window; slot 0 then records the view so that the timers can find
    // it.
    popup = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassStatusMessage, L"", WS_POPUP, 0, 0, 10,
                            10, GetAncestor(view, GA_ROOT), nullptr, toolkit_instance(), nullptr);
    if (popup) {
      SetWindowLongPtrW(popup, 0, reinterpret_cast<LONG_PTR>(view));
      ViewSetup setup;
      setup.kind = ViewKind::kText;
      setup.child = kChildMain;
      setup.text = t;
      HWND inner = create_view(popup, setup);
      if (inner) {
        // Scroll bars are removed, and the style change is applied through SWP_FRAMECHANGED.
        SetWindowLongW(inner, GWL_STYLE, GetWindowLongW(inner, GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL));
        SetWindowPos(inner, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
      }
      set_view_status_message(view, popup);
    }
  } else if (popup) {
    // An existing pop-up only gets the new text.
    view_set_text(GetDlgItem(popup, kChildMain), t);
  }
  text_release(t);
  if (!popup) return;
  place(popup, view);
  ShowWindow(popup, SW_SHOWNOACTIVATE);
  // Setting the same timer ids again restarts the 3000 ms count on every new message.
  SetTimer(popup, kHideTimer, 3000, nullptr);
  SetTimer(popup, kPollTimer, 50, nullptr);
}

// Callable from any thread; the last text before a flush is the one shown.
void status_bar_print(const char* text) {
  os::Guard guard(&pending_lock());
  if (!g_pending) g_pending = new std::string;
  *g_pending = text ? text : "";
}

void flush_status_bar() {
  std::string* message = nullptr;
  {
    os::Guard guard(&pending_lock());
    // The string is taken out under the lock, so the window work below runs outside it.
    std::swap(message, g_pending);
  }
  if (!message) return;
  HWND view = GetFocus();
  // Without a focused view, the main window's main part shows the message; with neither, the
  // message is dropped.
  if (!is_view(view) && main_window()) view = frame_part(main_window(), kChildMain);
  if (is_view(view)) show_status_message(view, message->c_str());
  delete message;
}

// Drops any waiting message without showing it.
void release_status_bar() {
  os::Guard guard(&pending_lock());
  delete g_pending;
  g_pending = nullptr;
}

}  // namespace qx
