// The report of the message trace: with the trace setting on, every message that a loop takes
// adds a line to the report text, and the report is saved at once.
#pragma once

#include <windows.h>

#include "core/text.h"

namespace qx {

// Appends "class m=message w=wparam l=lparam" and saves the report to its file name.
void trace_to_report(Text* report, const MSG& msg);

}  // namespace qx
