// Taking one menu out of a menu file.
#include "ui/menu_file.h"

#include <cstdlib>
#include <cstring>

#include "ui/item_line.h"

namespace qx {

namespace {

// Count of leading dots; for example, "..EDIT" gives 2.
int dots_of(const char* line) {
  int n = 0;
  while (line[n] == '.') ++n;
  return n;
}

}  // namespace

Text* extract_menu(Text* menu_file, Id name, bool board_file) {
  Text* menu = text_new();
  if (!menu) return nullptr;
  // If the allocation fails, the description keeps its earlier help name.
  if (char* help = static_cast<char*>(std::malloc(4))) {
    std::memcpy(help, "std", 4);
    std::free(menu->help);
    menu->help = help;
  }
  if (!menu_file || !name || !text_length(menu_file)) return menu;
  const bool keep_dots = name == QXID("FINDU") || (board_file && name == QXID("MENU"));
  const char* s = text_contents(menu_file);
  intptr_t p = 0;
  int own = 0;
  // The title is the first line with at least one dot whose rest packs to name; own keeps that
  // line's dot count.
  for (; p >= 0; p = next_line(s, p)) {
    own = dots_of(s + p);
    if (own && pack_identifier(s + p + own) == name) break;
  }
  if (p < 0) return menu;
  for (p = next_line(s, p); p >= 0; p = next_line(s, p)) {
    const int dots = dots_of(s + p);
    // Stops at the next title of the same level or higher. For example, under "..EDIT" (own 2),
    // "...SUB" is copied as ".SUB", while ".VIEW" ends the menu.
    if (dots && dots <= own) break;
    const intptr_t next = next_line(s, p);
    // The last line runs to the end of the string.
    const intptr_t end = next < 0 ? static_cast<intptr_t>(std::strlen(s)) : next;
    const intptr_t skip = dots && !keep_dots ? own : 0;
    const intptr_t n = end - p - skip;
    if (text_append_bytes(menu, s + p + skip, n) != n) {
      text_release(menu);
      return nullptr;
    }
  }
  text_rewind(menu);
  return menu;
}

}  // namespace qx
