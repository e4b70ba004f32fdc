// The status log: the text behind the status window. The user-interface thread appends to it
// directly; other threads append to a pending text under its own lock, which a flush on the
// user-interface thread (the main timer, once a second) moves into the log.
#pragma once

#include <cstddef>

#include "core/format.h"
#include "core/text.h"

namespace qx {

// The process-wide status log, created on first use; null when it cannot be made.
Text* status_log();

// Formats and appends: on the user-interface thread (core/ui_thread.h) to the status log, on
// any other thread to the pending text. A command-line tool registers its main thread as the
// user-interface thread, so its lines arrive at once.
void status_vprint(TextArg format, FormatArgs args);
template <class... A>
void status_print(TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  status_vprint(format, FormatArgs{list, sizeof...(A)});
}

// Moves the pending text into the log; on the user-interface thread only.
void status_flush();

// Told of every piece of output that reaches the log, on the thread that appends it: the
// status window starts its refresh timer, a command-line tool prints the bytes. One listener;
// null removes it.
using StatusListener = void (*)(const char* bytes, size_t length, void* context);
void set_status_listener(StatusListener listener, void* context);

// Releases the log and discards the pending text (shut-down).
void status_release();

}  // namespace qx
