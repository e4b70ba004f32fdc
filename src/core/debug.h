// The debug output: the process-wide debug log text that diagnostic lines are written to from
// any thread. Every line is also mirrored to the platform's debug channel (os/debug_sink.h).
#pragma once

#include <cstdint>

#include "core/format.h"

namespace qx {

// Formats a line and writes it to the debug output: on the user-interface thread straight into
// the debug log, on any other thread into the pending log. show asks the shell to bring the
// debug log into view.
void debug_vprint(TextArg format, FormatArgs args, bool show);

template <class... A>
void debug_print(TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  debug_vprint(format, FormatArgs{list, sizeof...(A)}, false);
}

// The queue behind the debug output:
//   ADD     appends the whole of text to the pending log (any thread; the log is made on first use);
//   FLUSH   moves the pending log to the end of the debug log (user-interface thread only);
//   DELETE  discards the pending log.
// Returns the bytes added, moved or discarded; 0 for anything else.
intptr_t debug_queue(Id operation, const Text* text = nullptr);

// The debug log, on the user-interface thread (null elsewhere): made on first use, at start-up,
// with an initial size of 1,024 bytes and a growth step of 8,192.
Text* debug_log();
// Shut-down: discards the pending log, then releases the debug log.
void debug_log_close();

// Called on the user-interface thread after lines reached the debug log. The shell starts its
// refresh timer 93 (100 ms) on the main timer window, which updates the log's view; show asks
// for the log to be brought into view.
using DebugRefreshHook = void (*)(bool show);
void set_debug_refresh_hook(DebugRefreshHook hook);

// Reports a pointer that is not a text handle: "無効なtextハンドル(%08lX)\n" with its value.
void debug_invalid_text_handle(const void* handle);

}  // namespace qx
