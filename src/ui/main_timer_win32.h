// The main timer window (class TXMAINTIMER): a hidden window that carries the program's
// standing timers (broadcasts, hover tips, the clock, the status flush) and the one-shot timers
// of the toolkit (status refresh, deferred pop-ups and actions, key repeat).
#pragma once

#include <windows.h>

#include <cstdint>

namespace qx {

inline constexpr UINT kTimerBroadcast = 79;        // 200 ms: queued broadcast lines go out
inline constexpr UINT kTimerHover = 88;            // 300 ms: the hover tip
inline constexpr UINT kTimerClock = 96;            // 1000 ms: the cached local time
inline constexpr UINT kTimerFlush = 99;            // 1000 ms: lines of other threads reach the windows
inline constexpr UINT kTimerStatusRefresh = 93;    // one-shot: the status window shows new lines
inline constexpr UINT kTimerPopup = 94;            // one-shot: the pending pop-up is made
inline constexpr UINT kTimerDeferredFlag = 89;     // one-shot: the deferred-state flag clears
inline constexpr UINT kTimerCtrlRelease = 90;      // one-shot: waits for Ctrl to come up
inline constexpr UINT kKeyRepeatTimerBase = 1000;  // + key code: a held key repeats

// Makes the window with its four standing timers; on the user-interface thread, once.
HWND create_main_timer_window();
HWND main_timer_window();
void destroy_main_timer_window();

// One-shot timers: (re)arms or stops the timer of that number.
void start_main_timer(UINT id, UINT ms);
void stop_main_timer(UINT id);

// Queues a line of four numbers for every top-level frame: messages 2014 (a, b) and 2013 (c, d).
void queue_broadcast(int32_t a, int32_t b, int32_t c, int32_t d);

// A view is being hovered from now on (the tip shows after 200 ms).
void hover_started(HWND view);

// The deferred actions of the one-shot timers 80, 81, 83, 85, 91 and 95: the timer stops and
// the action runs once.
using DeferredAction = void (*)();
bool set_deferred_action(UINT id, DeferredAction action, UINT ms);

// The pop-up to make at timer 94, and the one made last.
using PopupMaker = HWND (*)(void* arg);
void defer_popup(PopupMaker make, void* arg);
HWND deferred_popup();

// A flag that clears itself after ms milliseconds (timer 89).
void set_deferred_flag(UINT ms);
bool deferred_flag();

// Timer 90: once Ctrl is up, the focus window's parent is asked for GETPOP, the answer goes to
// pending with AFTER, and the focus returns to the parent.
void wait_for_ctrl_release(HWND pending);

// The clock of timer 96, as a file time.
uint64_t cached_local_time();

// Other messages to the window (the idle command, open requests) go to this handler; it
// returns true when it took the message.
using MainTimerHandler = bool (*)(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
void set_main_timer_handler(MainTimerHandler handler);

}  // namespace qx
