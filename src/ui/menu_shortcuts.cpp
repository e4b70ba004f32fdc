// Shortcut display in menus.
#include "ui/menu_shortcuts.h"

#include <string>

#include "ui/item_line.h"
#include "ui/key_map.h"
#include "ui/key_text.h"

namespace qx {

bool show_shortcuts_in_menu(Text* menu, const char* map, bool third_column) {
  // A null menu gives false; a missing map or an empty menu leaves the menu unchanged and gives
  // true.
  if (!menu || !map || !text_length(menu)) return menu != nullptr;
  const char* s = text_contents(menu);
  for (intptr_t p = 0; p >= 0; p = next_line(s, p)) {
    const ItemLine line = item_name(s + p);
    KeyText key;
    if (line.kind != LineKind::kItem || !line.label || !key_text_of_command(map, line.id, &key)) continue;
    std::string shown;
    const char* field = line.label;
    if (third_column) {
      field = item_field(line.label, 2);
      // A label with no third field gets a tab, and the key text goes after its last field.
      if (!field) {
        shown += '\t';  // the line gets its third field
        field = field_end(line.label);
      }
    }
    shown += '\a';
    shown += readable_key_text(key.s);
    const char* end = field_end(field);
    const char* bel = field;
    while (bel < end && *bel != '\a') bel += text_char_len(bel);
    if (!text_set_pos(menu, bel - s) || (end > bel && text_delete(menu, end - bel) != end - bel))
      return false;
    const intptr_t n = static_cast<intptr_t>(shown.size());
    if (text_insert_bytes(menu, shown.c_str(), n) != n) return false;
    // Inserting may move the buffer, so s is read again; p is an offset and stays valid for the
    // edited line.
    s = text_contents(menu);
  }
  return true;
}

}  // namespace qx
