// Showing key-map shortcuts in menus: each item's key text goes after a BEL at the end of its
// label, where the menu view draws it right-aligned.
#pragma once

#include "core/text.h"

namespace qx {

// For every item of the menu that the map binds, replaces what follows a BEL in its label (or
// in its third field, with third_column) by BEL and the readable key text ("Alt+Q"). Returns
// false when the menu could not be changed.
bool show_shortcuts_in_menu(Text* menu, const char* map, bool third_column = false);

}  // namespace qx
