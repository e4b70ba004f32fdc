// A fault inside a frame's message handling ends that handling instead of the process, so that
// the program can show a report of it: code, flags, address and 64 words of the stack.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qx {

struct CrashInfo {
  uint32_t code = 0;
  uint32_t flags = 0;
  uint32_t address = 0;
  uint32_t stack[64] = {};  // from the faulting stack pointer; words past the stack's end are 0
};

// Called on the faulting thread once the faulting handler has been left. The frame then posts
// WM_QUIT and answers 0.
using CrashHandler = void (*)(const CrashInfo& info);
void set_crash_handler(CrashHandler handler);
CrashHandler crash_handler();

// The settings switch that runs frames without the guard.
void set_crash_guard_enabled(bool enabled);
bool crash_guard_enabled();

// Runs fn(arg). False when it faulted: *info tells how, and *result is untouched. Only faults of
// this program's own code on this thread are caught; others go on to the system.
bool run_guarded(LRESULT (*fn)(void* arg), void* arg, LRESULT* result, CrashInfo* info);

}  // namespace qx
