// Modal dialogs made from item descriptions (ui/item_dialog.h): the fields are filled from a
// settings record when the dialog opens and written back to it on OK.
#pragma once

#include <windows.h>

#include <string>

#include "core/text.h"

namespace qx {

// Runs the dialog over owner (null: the active window) with the standard dialog keyboard: Tab
// between the controls, the labels' accelerators, Enter for OK and Esc for Cancel. True on OK,
// after the record took the values; false on Cancel (the record unchanged) or when the dialog
// could not be made.
bool run_item_dialog(HWND owner, const char* title, const char* description, Text* record, int field_width);

// Asks for one string under title with label, starting from *value; on OK *value is what was
// typed and the result is true.
bool ask_string(HWND owner, const char* title, const char* label, std::string* value);

}  // namespace qx
