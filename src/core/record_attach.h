// Texts attached to a header record (value kind 11): the record holds a reference to each in its
// list of owned texts, which is released with the record.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace qx::record_impl {

// Adds the text to the record's list, taking a reference. False when it cannot.
bool attach_text(Text* record, Text* text);
// The attached text whose handle is the number, or null: a number read from a file is never
// taken for a text unless the record really holds it.
Text* attached_text(Text* record, uintptr_t handle);
// Removes the text from the list and releases the record's reference; false when not attached.
bool detach_text(Text* record, uintptr_t handle);

}  // namespace qx::record_impl
