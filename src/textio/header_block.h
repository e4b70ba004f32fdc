// Texts that begin with a header block: a first line "text-header:" followed by header fields.
#pragma once

#include "core/text.h"

namespace qx {

// True when the text's first line begins "text-header:".
bool starts_with_header_block(Text* text);

// Switches the text into header mode when it starts with a header block and notes whether the
// block's TAG field is JIS; clears both otherwise. Returns whether header mode is on.
bool recognise_header_block(Text* text);

}  // namespace qx
