// The button rows of message boxes, written as item descriptions, and the mapping of the chosen
// button to the answer. The kinds and flags are those of core/ask.h.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// The button row for the kind in the low byte of flags (kind 0: OK alone; other kinds: OK, NO,
// CANCEL with the kind's labels; unknown kinds act as 1). kAskNoIsDefault makes NO the default
// button. Null when out of memory.
Text* message_button_row(uint32_t flags);

// The second row that kAskIgnoreRow adds: the IGNORE check box.
const char* message_ignore_row();

// The button that has the focus first: NO with kAskNoIsDefault, else OK.
Id message_focus(uint32_t flags);

// The answer for the chosen identifier: OK 6 (or the identifier IGNORE when the IGNORE box is
// checked), NO 7, CANCEL 2; 0 for any other identifier, which does not end the message box.
int message_answer(Id chosen, bool ignore_checked);

}  // namespace qx
