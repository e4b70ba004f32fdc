// Accelerators: the item that a letter or digit key selects in a description.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace qx {

// Tells whether the line at pos is shown by the view (lines of closed groups are not).
using LineVisible = bool (*)(intptr_t pos, void* context);

// The first visible item whose label marks key with "&" (compared in upper case), or -1.
// Separators, disabled items and hidden lines never match. With key_texts the view shows key
// texts instead of accelerators: the item matches when the key text appended to its label (after
// BEL) is "Alt+" and the key.
intptr_t find_accelerator(Text* desc, char key, bool key_texts = false, LineVisible visible = nullptr,
                          void* context = nullptr);

// True when the label (up to its TAB or line end) marks key with "&"; "&&" is a literal "&"
// and "&(" opens an inline directive.
bool label_has_accelerator(const char* label, char key);

}  // namespace qx
