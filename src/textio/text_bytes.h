// Replacing a text's content by a block of bytes, as conversions and loads need it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace qx {

// Replaces the content by the bytes unchanged (no line-end conversion), cursor at the start;
// keeps a file the text holds open. False, with the content as it was, when the text refuses
// changes or the bytes do not fit in memory.
bool text_assign_bytes(Text* text, std::string_view bytes);

// A new text holding the bytes, cursor at the start, with the given initial size and growth
// step; null when it cannot be made.
Text* text_of_bytes(std::string_view bytes, intptr_t initial_size, intptr_t growth_step);

// The whole content of a text as one run of bytes (the gap moved out of the way).
std::string_view text_bytes(Text* text);

}  // namespace qx
