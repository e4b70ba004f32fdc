// Message boxes: every message, question and error of the program, shown in a dialog frame with
// a button row; the answer is 6 (OK), 7 (NO), 2 (CANCEL) or the identifier IGNORE.
#pragma once

#include <cstdint>

#include "core/format.h"

namespace qx {

// Flags as in core/ask.h: the kind in the low byte, kAskNoIsDefault, kAskIgnoreRow. Without a
// display the default button answers.
int message_box(uint32_t flags, const char* message);
int message_box_v(uint32_t flags, TextArg format, FormatArgs args);

template <class... A>
int message_box_f(uint32_t flags, TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return message_box_v(flags, format, FormatArgs{list, sizeof...(A)});
}
// Kind 0, with the information sound.
template <class... A>
int show_message(TextArg format, const A&... args) {
  return message_box_f(0, format, args...);
}
// Kind 1, with the question sound.
template <class... A>
int ask(TextArg format, const A&... args) {
  return message_box_f(1, format, args...);
}
// Kind 1 with NO as the default button.
template <class... A>
int ask_defaulting_to_no(TextArg format, const A&... args) {
  return message_box_f(1 | 0x100, format, args...);
}

// Makes message boxes the answer to the engine's questions (core/ask.h).
void install_message_boxes();
// Whether message boxes sound (the settings' choice; off by default).
void set_message_sounds(bool on);

// The title of message boxes: the product name.
inline constexpr char kProductName[] = "QX Writing Editor";

}  // namespace qx
