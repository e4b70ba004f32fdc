// The debug output. Only the user-interface thread touches the debug log; other threads append
// to the pending log under its own lock, and the user-interface thread moves it over on FLUSH.
#include "core/debug.h"

#include <atomic>
#include <utility>

#include "core/ui_thread.h"
#include "os/debug_sink.h"
#include "os/thread.h"

namespace qx {
namespace {

// Made on first use and never destroyed, so that a worker thread may still print while the
// process exits.
os::CriticalSection& pending_lock() {
  static auto* lock = new os::CriticalSection;
  return *lock;
}
Text* pending = nullptr;    // under pending_lock
bool pending_show = false;  // under pending_lock: a line of the pending log asked to be shown
Text* log_text = nullptr;   // user-interface thread only
std::atomic<DebugRefreshHook> refresh_hook{nullptr};

void notify(bool show) {
  if (DebugRefreshHook hook = refresh_hook.load()) hook(show);
}

// Appends to the end of the debug log without counting it as a change: the log is nobody's
// document and must never ask to be saved.
intptr_t append_to_log(const Text* lines) {
  Text* log = debug_log();
  if (!log) return 0;
  const uint32_t suppressed = log->flags & kTextSuppressChange;
  log->flags |= kTextSuppressChange1;
  text_to_end(log);
  const intptr_t n = text_append_text(log, lines);
  log->flags = (log->flags & ~kTextSuppressChange) | suppressed;
  return n;
}

intptr_t append_pending(const Text* text, bool show) {
  const intptr_t n = text_append_text(pending, text);
  if (n > 0 && show) pending_show = true;
  return n;
}

// Texts are made and released outside the pending lock: the text pool's lock is taken while
// ours is never held, so a thread that reports from inside the pool cannot deadlock with us.
intptr_t add_pending(const Text* text, bool show) {
  if (!text) return 0;
  {
    os::Guard guard(&pending_lock());
    if (pending) return append_pending(text, show);
  }
  Text* fresh = text_new();
  if (!fresh) return 0;
  intptr_t n = 0;
  {
    os::Guard guard(&pending_lock());
    if (!pending) std::swap(pending, fresh);
    n = append_pending(text, show);
  }
  text_release(fresh);  // null unless another thread made the pending log meanwhile
  return n;
}

// Empties the pending log; the caller releases what it returns.
Text* take_pending(bool* show) {
  os::Guard guard(&pending_lock());
  Text* taken = pending;
  pending = nullptr;
  *show = pending_show;
  pending_show = false;
  return taken;
}

}  // namespace

void debug_vprint(TextArg format, FormatArgs args, bool show) {
  Text* line = text_vformat(format, args);
  if (!line) return;
  os::debug_sink_write(text_contents(line), static_cast<size_t>(text_length(line)));
  if (is_ui_thread()) {
    if (append_to_log(line) > 0) notify(show);
  } else {
    add_pending(line, show);
  }
  text_release(line);
}

intptr_t debug_queue(Id operation, const Text* text) {
  switch (operation) {
    case QXID("ADD"):
      return add_pending(text, false);
    case QXID("FLUSH"): {
      if (!is_ui_thread()) return 0;
      bool show = false;
      Text* taken = take_pending(&show);
      const intptr_t n = taken ? append_to_log(taken) : 0;
      text_release(taken);
      if (n > 0) notify(show);
      return n;
    }
    case QXID("DELETE"): {
      bool show = false;
      Text* taken = take_pending(&show);
      const intptr_t n = taken ? text_length(taken) : 0;
      text_release(taken);
      return n;
    }
    default:
      return 0;
  }
}

Text* debug_log() {
  if (!is_ui_thread()) return nullptr;
  if (!log_text) {
    log_text = text_new();
    if (log_text) text_reset_buffer(log_text, 1024, 8192);
  }
  return log_text;
}

void debug_log_close() {
  debug_queue(QXID("DELETE"));
  text_release(log_text);
  log_text = nullptr;
}

void set_debug_refresh_hook(DebugRefreshHook hook) {
  refresh_hook.store(hook);
}

void debug_invalid_text_handle(const void* handle) {
  debug_print("無効なtextハンドル(%08lX)\n", handle);
}

}  // namespace qx
