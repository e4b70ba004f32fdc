// Taking the next message for the program's message loop and for every modal loop of the
// toolkit: key repeat, the message trace, the input method's keys and the caret timer are dealt
// with here, before the toolkit looks at the message.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qx {

struct LoopSettings {
  bool key_repeat = false;  // repeat held keys through timers of the main timer window
  bool repeat_all = false;  // every key but Ctrl and Alt; otherwise paging and arrow keys only
  UINT first_delay = 400;   // milliseconds before the first repeat
  UINT next_delay = 50;     // between repeats
  bool trace = false;       // every message goes to the trace sink
};
LoopSettings& loop_settings();

// Receives every message taken while the trace is on (the shell writes it to the report).
using TraceSink = void (*)(const MSG& msg);
void set_trace_sink(TraceSink sink);

// The next message to translate and dispatch. False when the loop is to end: WM_QUIT (its exit
// code in msg->wParam) or an error of the system.
bool fetch_message(MSG* msg);

// Key-down messages (plain and system) taken so far.
uint32_t key_down_count();

// The window that gets the input method's keys next (null: none); with shift_turns_on, Shift
// turns the input method on for it.
void set_input_method_target(HWND window, bool shift_turns_on);

// Whether the window was marked by the caret timer since the last call.
bool take_caret_mark(HWND window);

}  // namespace qx
