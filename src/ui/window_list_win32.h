// The window list: a dialog that lists the program's top-level windows (and the files they
// report) and activates, closes or acts on the one chosen.
#pragma once

#include "core/text.h"

namespace qx {

// Opens the list unless it is open already.
void open_window_list();

// While the list is being made, the text that frames asked with WINDOW may add lines to; null
// otherwise. A frame believes a text handle in a message only when it is this one.
Text* window_list_being_made();

}  // namespace qx
