// The status window: a window beside the program's main window that shows the status log as it
// grows, fed from any thread through core/status.h; and, made the same way, a window for the
// debug output.
#pragma once

#include <windows.h>

#include <string>

#include "core/identifier.h"

namespace qx {

// Starts listening to the status log and the debug output: new lines arm the refresh timer
// of the main timer window.
void install_status_window();
// STATW toggles the window, STATW1 opens it, STATWA opens it whenever lines arrive.
void status_window_command(Id command);
// The window while it is open, else null.
HWND status_window();
// Timer 93: shows the lines that reached the status log and the debug output.
void refresh_status_window();

// A line of the toolkit's own (the dialog stack's refusals): printed to the status log, and
// the status window is brought into view with it.
void print_notice(const char* line);

// Also writes everything that reaches the status log to this file (empty: no file).
void set_status_mirror(const std::u16string& path);
// Writes a message box's text to that file as "message: " and the text, so that a run watched
// from outside can tell which message or question is open (the status log does not get it).
void mirror_message(const char* message);

// Closes the windows and stops listening (shut-down).
void release_status_window();

}  // namespace qx
