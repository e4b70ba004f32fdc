// The character dialog of saving: a document about to be written in an encoding that cannot hold
// the extension units of the internal encoding asks what to do with them.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// The dialog's items, one line each of the item description language.
inline constexpr char kCharacterDialogTitle[] = "Unicode特有文字があります";
extern const char* const kCharacterDialogItems;

// The position of the first extension unit of the text, or -1 when it holds none.
intptr_t first_extension_unit(Text* text);

// The item the dialog starts on for a file: SJISEX for ".cfg .c .ci .h .txc", else JUMP.
Id preselected_item(const char* file_name);

// Runs the dialog when the save of the text needs it: a document of at most 2,000,000 bytes,
// whose encoding cannot hold extension units, that holds some. Returns true when the save goes
// on; *replace_units is then set when the user chose to write each unit as '?'. A chosen
// encoding is recorded in the text. Cancelling and JUMP (which moves the cursor to the first
// unit) set the text's skip-dialog flag and return false.
bool run_character_dialog(Text* text, bool* replace_units);

}  // namespace qx
