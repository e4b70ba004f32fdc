// The live state of an item description: state numbers kept in the lines themselves, check
// boxes and radio groups written through to the settings fields they are bound to.
// Lines are addressed by the position of their first byte in the description.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/text.h"
#include "ui/item_options.h"

namespace qx {

// Modes of item_flags.
inline constexpr uint32_t kItemRead = 0;      // the flag word, or the stored state
inline constexpr uint32_t kItemWrite = 1;     // a bound check box: its state goes to its field
inline constexpr uint32_t kItemBinding = 2;   // only the binding; returns the field
inline constexpr uint32_t kItemStore = 0x80;  // with kItemRead: write the flag word back as the
                                              // line's state when it has none

// The flag word of the line at pos (0 for lines that are no item). Without a stored state a
// bound check box is checked from its field, and a radio button when its group's field holds
// its identifier. binding, when given, receives the line's own binding.
uint32_t item_flags(Text* desc, intptr_t pos, uint32_t mode, ItemBinding* binding = nullptr);

// Writes the state number into the line at pos: "NAME(state)", the list's leading number
// replaced, or "state " put first in the list.
bool set_item_state(Text* desc, intptr_t pos, uint32_t state);

// Makes the line at pos the chosen one of its radio group: others lose their check and the
// group's field receives the line's identifier.
bool choose_in_radio_group(Text* desc, intptr_t pos);

// The identifier of the first checked line of the radio group holding pos (GET), or 0.
Id radio_group_value(Text* desc, intptr_t pos);
// The first checked line of the radio group holding pos (the view moves its cursor to its
// label on FOCUS), or -1.
intptr_t radio_group_checked_line(Text* desc, intptr_t pos);

// Request bits of find_item_by_identifier above the state bits (kItemChecked, kItemDisabled).
inline constexpr uint32_t kFindWriteCheckBoxes = 0x10;  // write check boxes through to their fields
inline constexpr uint32_t kFindChooseRadio = 0x20;      // with kItemChecked: choose radio lines

// Sets the state bits of every item named id; returns whether there was one.
bool find_item_by_identifier(Text* desc, Id id, uint32_t request);

// The first line of the description whose name is id, or -1.
intptr_t find_item_line(Text* desc, Id id);

}  // namespace qx
