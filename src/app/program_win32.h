// The program: start-up, the run of the command line, and shut-down, each in its fixed order.
#pragma once

#include "core/text.h"

namespace qx {

// Runs the program to its end with the process's show flag; the exit code is always 0.
int run_program(int show);
// The exit code run_program returns (0 unless an unattended run failed).
void set_exit_code(int code);

// True once the message loop has taken the idle command: the start-up is over.
bool start_up_finished();

// The shared texts of the running program: the scratch text and the report of the message trace.
Text* scratch_text();
Text* report_text();
// The settings text loaded at start-up (idsystem.sys of the user configuration folder); null
// before start-up and after shut-down.
Text* settings_text();
// True once shut-down has begun.
bool quitting();

}  // namespace qx
