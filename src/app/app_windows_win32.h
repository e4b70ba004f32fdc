// The application windows of the program and the command traffic to them: opening the window
// of an application, finding an open one (also in other instances), and delivering commands and
// strings to windows of this or another process.
#pragma once

#include <windows.h>

#include "app/command_line.h"
#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// Opens the window of the application and starts it with START 1 and SHOW (unless show is the
// NOSHOW value), sent or posted; null for applications that have no window in this program.
HWND open_application_window(Id app, int32_t show, bool send);

// Runs a command list (text of command lines): sent or posted. The window of the last group that
// produced one, or null.
HWND run_commands(const Text* list, bool send);

// A top-level frame of any instance that answers the application query for app within 500 ms.
HWND find_application_window(Id app);

// A command message (1924) to a window.
void deliver_command(HWND window, Id id, int32_t value, bool send);
// A string to a window: within the process as a handed-off text (1923); to another process as
// byte groups (1919 and 1918), always posted.
void deliver_string(HWND window, Id id, const char* value, bool send);

// What the command-line parser asks of the system: existing files, normalised paths, and the
// settings' wish to scroll to a jump line.
CommandLineEnv command_line_env();

// Builds "@%id \"%cs\" %s" from the application, the file made absolute and the extra text,
// parses it and runs it by sending.
HWND run_in_instance(const char* file, const char* extra, Id app);

// The window that jump requests go to first (message 1909 with JMPAPP); null for none.
void set_jump_target(HWND window);

}  // namespace qx
