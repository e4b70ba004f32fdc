// The status window and the debug output window: log windows over a growing text.
#include "ui/status_window_win32.h"

#include "core/debug.h"
#include "core/status.h"
#include "os/files.h"
#include "ui/frame_win32.h"
#include "ui/main_timer_win32.h"
#include "ui/toolkit_win32.h"

namespace qx {

namespace {

// One log window per source. frame stays null until the first open and can outlive its window, so
// is_open checks IsWindow as well. source is called again on every refresh, so the view follows
// whatever Text the log currently holds.
struct LogWindow {
  const char* title;
  Text* (*source)();
  HWND frame = nullptr;
  bool show_request = false;  // bring it into view at the next refresh
};

LogWindow g_status{"ステータス", status_log};
LogWindow g_debug{"デバッグ出力", debug_log};
// Set only by STATWA, and nothing in this file clears it. While it is set, every line that reaches
// the status log asks for the status window to be shown.
bool g_automatic = false;
// Path of the mirror file; while it is empty, mirror and mirror_message write nothing.
std::u16string g_mirror;

bool is_open(const LogWindow& w) {
  return w.frame && IsWindow(w.frame);
}

HWND view_of(const LogWindow& w) {
  return is_open(w) ? frame_part(w.frame, kChildMain) : nullptr;
}

// An open window is only shown again, without activation; it is neither rebuilt nor moved.
void open(LogWindow& w) {
  if (is_open(w)) {
    ShowWindow(w.frame, SW_SHOWNOACTIVATE);
    return;
  }
  Text* text = w.source();
  HWND owner = main_window();
  w.frame = new_dialog_frame(owner);
  if (!w.frame) return;
  set_frame_title(w.frame, w.title);
  ViewSetup setup;
  setup.kind = ViewKind::kText;
  setup.child = kChildMain;
  setup.text = text;
  setup.follow_end = true;
  add_frame_view(w.frame, setup, 0);
  // Beside the main window when there is one, so that both stay readable.
  RECT at{40, 40, 0, 0};
  if (owner) {
    GetWindowRect(owner, &at);
    // The window goes 40 pixels inside the owner's right edge and 60 below its top. Example: an
    // owner at right 1000, top 100 gives (960, 160).
    at.left = at.right - 40;
    at.top += 60;
  }
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &mi);
  const int width = 560, height = 320;
  // Clamps only the right and bottom edges to the work area. Example: with a work area right of
  // 1280, a left of 960 becomes 1280 - 560 = 720.
  if (at.left + width > mi.rcWork.right) at.left = mi.rcWork.right - width;
  if (at.top + height > mi.rcWork.bottom) at.top = mi.rcWork.bottom - height;
  SetWindowPos(w.frame, HWND_TOP, at.left, at.top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// The show request is consumed even when open fails. The text is set again when source returns a
// different Text than the view holds; otherwise the view only redraws.
void refresh(LogWindow& w) {
  if (w.show_request) open(w);
  w.show_request = false;
  if (HWND view = view_of(w)) {
    if (view_text(view) != w.source()) {
      view_set_text(view, w.source());
    } else {
      view_refresh(view);
    }
  }
}

// Opens the file, appends at its current end and closes it again for each call. If the file cannot
// be opened or sized, the bytes are dropped.
void mirror(const char* bytes, size_t length) {
  if (g_mirror.empty()) return;
  const os::FileHandle f = os::open_file(g_mirror.c_str(), os::FileMode::kOpenAlways);
  if (f == os::kNoFile) return;
  const int64_t end = os::file_size(f);
  if (end >= 0 && os::seek_file(f, end)) os::write_file(f, bytes, static_cast<intptr_t>(length));
  os::close_file(f);
}

// The listener only records a show request and arms the timer. The window work itself happens
// later in refresh_status_window.
void heard(const char* bytes, size_t length, void*) {
  mirror(bytes, length);
  if (g_automatic) g_status.show_request = true;
  // Arming the timer again while it is pending still leads to one refresh about 100 ms later.
  start_main_timer(kTimerStatusRefresh, 100);
}

void debug_refreshed(bool show) {
  if (show) g_debug.show_request = true;
  start_main_timer(kTimerStatusRefresh, 100);
}

}  // namespace

void install_status_window() {
  set_status_listener(heard, nullptr);
  set_debug_refresh_hook(debug_refreshed);
}

void status_window_command(Id command) {
  switch (command) {
    case QXID("STATW"):
      if (is_open(g_status)) {
        // The frame is cleared right after DestroyWindow, so the next STATW opens a new window.
        DestroyWindow(g_status.frame);
        g_status.frame = nullptr;
      } else {
        open(g_status);
      }
      break;
    case QXID("STATW1"):
      open(g_status);
      break;
    case QXID("STATWA"):
      g_automatic = true;
      break;
    default:
      return;
  }
  // Every handled command ends with a refresh, which also applies a pending show request; unknown
  // commands return before it.
  refresh(g_status);
}

HWND status_window() {
  return is_open(g_status) ? g_status.frame : nullptr;
}

void refresh_status_window() {
  refresh(g_status);
  refresh(g_debug);
}

void print_notice(const char* line) {
  g_status.show_request = true;
  status_print("%s", line);
  start_main_timer(kTimerStatusRefresh, 100);
}

void set_status_mirror(const std::u16string& path) {
  g_mirror = path;
}

// The line goes only to the mirror file, CRLF-terminated, never to the status log.
void mirror_message(const char* message) {
  if (g_mirror.empty()) return;
  std::string line = "message: ";
  line += message;
  line += "\r\n";
  mirror(line.data(), line.size());
}

void release_status_window() {
  // Listening stops before the windows are destroyed, so no late line can ask to show a window
  // that is going away.
  set_status_listener(nullptr, nullptr);
  set_debug_refresh_hook(nullptr);
  for (LogWindow* w : {&g_status, &g_debug}) {
    if (is_open(*w)) DestroyWindow(w->frame);
    w->frame = nullptr;
  }
}

}  // namespace qx
