// The report shown when a window's message handling faults: what to try next, then the
// exception's code, flags and address and 64 words of the stack.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace qx {

// A new text holding the report; null when out of memory.
Text* crash_report_text(uint32_t code, uint32_t flags, uint32_t address, const uint32_t (&stack)[64]);

}  // namespace qx
