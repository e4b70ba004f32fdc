// The program: start-up, the run of the command line, and shut-down, each in its fixed order.
#pragma once

#include <windows.h>

#include "core/text.h"

namespace qx {

// Runs the program to its end; the exit code is always 0.
int run_program(HINSTANCE instance, int show);

// The shared texts of the running program: the scratch text and the report of the message trace.
Text* scratch_text();
Text* report_text();
// True once shut-down has begun.
bool quitting();

}  // namespace qx
