// Menu files: several named menus in one description, each a section headed by a title line
// whose dots give its level and whose rest names the menu.
#pragma once

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// A new description holding the lines of the menu named name: from the line after its title up
// to the next title line with as many dots or fewer. Nested title lines lose the dots of the
// section's own title, so that the outermost nested level has one dot; the menu FINDU, and MENU
// of the board's menu file (board_file), keep theirs. A missing menu gives an empty
// description. The description's help name is "std". Null only when out of memory.
Text* extract_menu(Text* menu_file, Id name, bool board_file = false);

}  // namespace qx
