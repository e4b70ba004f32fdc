// Filling a dialog's bound controls from settings records when it opens, and writing them back
// when the user confirms. Each control uses its own record, else the one given.
#pragma once

#include <string>

#include "core/text.h"
#include "ui/control_values.h"
#include "ui/dialog_template.h"

namespace qx {

// Sets every bound control from its field:
//   EDIT, EDITH, EDITCB, FONTH, FONTED  the field's string (EDITCB lists the lines of its list)
//   FONT, FONTA   the font list, the face before the first comma selected; a FONTH right after
//                 it is its size box and gets the part after the comma (or its first entry)
//   CHECK, CHKINV, RADIO  checked when the field's bits under the mask are set (inverted for
//                 CHKINV)
//   COLOR         the field's value becomes the dialog's colour of the field
//   CHOICE        the entry keyed by the field's value (through the mask), else the value as an
//                 index, else the first entry
void fill_controls(DialogTemplate* dialog, Text* record, ControlValues& controls);

// Writes every bound control back, each field only when its value changes: edit texts (numeric
// edits with full-width digits made ASCII), the font face and size, check states shifted into
// the mask's bits, colours, and the choice's key or index through the mask.
void read_controls(DialogTemplate* dialog, Text* record, ControlValues& controls);

// Full-width digits become "0" to "9", the ideographic and the full-width full stop ".", and
// the full-width c and l (either case) "c" and "l"; everything else stays.
std::u16string normalise_numeric(std::u16string text);

}  // namespace qx
