// The status message pop-up (class TXSTATMSG): a short text over the bottom edge of a view,
// made once per view and kept with it; and the status-bar message that any thread may set.
#pragma once

#include <windows.h>

namespace qx {

// Shows the text over the view for three seconds; an empty text destroys the pop-up.
void show_status_message(HWND view, const char* text);

// Sets the status-bar message from any thread; the main timer shows it within a second.
void status_bar_print(const char* text);
// On the user-interface thread: shows the pending message over the focused view (or the main
// window's view).
void flush_status_bar();
// Discards the pending message (shut-down).
void release_status_bar();

}  // namespace qx
