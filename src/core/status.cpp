// The status log and its pending text. The log is touched only by the user-interface thread;
// the pending text only under its lock, so worker threads never race the window that shows
// the log.
#include "core/status.h"

#include "core/ui_thread.h"
#include "os/thread.h"

namespace qx {
namespace {

Text* g_log = nullptr;
Text* g_pending = nullptr;  // guarded by pending_lock()
StatusListener g_listener = nullptr;
void* g_listener_context = nullptr;

os::CriticalSection& pending_lock() {
  static os::CriticalSection lock;  // made on first use, by whichever thread comes first
  return lock;
}

void append_to_log(Text* piece) {
  Text* log = status_log();
  if (!log) return;
  text_to_end(log);
  text_append_text(log, piece);
  if (g_listener)
    g_listener(text_contents(piece), static_cast<size_t>(text_length(piece)), g_listener_context);
}

}  // namespace

Text* status_log() {
  if (!g_log) {
    g_log = text_new();
    if (g_log) text_reset_buffer(g_log, 1024, 8192);
  }
  return g_log;
}

void status_vprint(TextArg format, FormatArgs args) {
  Text* piece = text_vformat(format, args);
  if (!piece) return;
  if (is_ui_thread()) {
    append_to_log(piece);
  } else {
    os::Guard guard(&pending_lock());
    if (!g_pending) g_pending = text_new();
    if (g_pending) {
      text_to_end(g_pending);
      text_append_text(g_pending, piece);
    }
  }
  text_release(piece);
}

void status_flush() {
  Text* moved = nullptr;
  {
    os::Guard guard(&pending_lock());
    if (g_pending && text_length(g_pending) > 0) {
      moved = g_pending;
      g_pending = nullptr;
    }
  }
  if (!moved) return;
  append_to_log(moved);
  text_release(moved);
}

void set_status_listener(StatusListener listener, void* context) {
  g_listener = listener;
  g_listener_context = context;
}

void status_release() {
  {
    os::Guard guard(&pending_lock());
    if (g_pending) text_release(g_pending);
    g_pending = nullptr;
  }
  if (g_log) text_release(g_log);
  g_log = nullptr;
}

}  // namespace qx
