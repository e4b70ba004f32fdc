// Messages and questions to the user: the seam between the engine and the toolkit's message boxes.
// Engine code asks here; the Windows toolkit plugs its message boxes in at start-up, and unattended
// runs and tests plug in their own answers.
#pragma once

#include <cstdint>

#include "core/identifier.h"

namespace qx {

// Flags: the low byte is the kind (0: OK alone; 1: yes / no / cancel; 2-7: the other labelled
// rows of the toolkit; anything else acts as 1).
inline constexpr uint32_t kAskNoIsDefault = 0x100;  // NO is the default button
inline constexpr uint32_t kAskIgnoreRow = 0x200;    // adds "do not show this message again"

// Results.
inline constexpr int kAskOk = 6;
inline constexpr int kAskNo = 7;
inline constexpr int kAskCancel = 2;
inline constexpr int kAskIgnore = static_cast<int>(QXID("IGNORE"));

// Answers one message (code page 932 text) with one of the results above.
using AskHandler = int (*)(uint32_t flags, const char* message, void* context);

// Installs the handler (null: the default, which answers with the default button).
void set_ask_handler(AskHandler handler, void* context);

// Shows a message or asks a question; returns the answer.
int ask_user(uint32_t flags, const char* message);

// The answer of the default button for the flags: 6, or 7 when NO is the default.
int ask_default_answer(uint32_t flags);

}  // namespace qx
