// Hostile item descriptions and key maps (menu files and key files come from disk): reading
// every line's flags and storing them, choosing radio lines, accelerators, menu extraction and
// shortcut display must stay inside the text and terminate.
#include <cstdint>
#include <string>

#include "core/text.h"
#include "ui/accelerator.h"
#include "ui/item_line.h"
#include "ui/item_state.h"
#include "ui/key_map.h"
#include "ui/menu_file.h"
#include "ui/menu_shortcuts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);  // stops at a NUL
  qx::Text* desc = qx::text_new();
  if (!desc) return 0;
  qx::text_append_bytes(desc, input.c_str(), static_cast<intptr_t>(input.size()));
  for (intptr_t p = 0; p >= 0 && p < qx::text_length(desc); p = qx::next_line(qx::text_contents(desc), p)) {
    qx::item_flags(desc, p, qx::kItemRead | qx::kItemStore);
    qx::choose_in_radio_group(desc, p);
  }
  qx::find_accelerator(desc, 'A');
  qx::find_accelerator(desc, '1', true);
  qx::find_item_by_identifier(desc, QXID("A"),
                              qx::kItemChecked | qx::kFindChooseRadio | qx::kFindWriteCheckBoxes);
  if (qx::Text* menu = qx::extract_menu(desc, QXID("A"))) {
    qx::show_shortcuts_in_menu(menu, input.c_str(), size & 1);
    qx::text_release(menu);
  }
  qx::KeyStrokes strokes;
  for (uint32_t vk : {75u, 88u, 27u, 9u}) {  // K, X, Esc, Tab
    qx::key_event(input.c_str(), &strokes, qx::KeyMessage::kKeyDown, vk, qx::kKeyCtrl);
  }
  qx::text_release(desc);
  return 0;
}
