// Dialogs described by an item description: each line becomes a control of a dialog template,
// its value bound to a field of a settings record, with OK and Cancel below.
#pragma once

#include "core/text.h"
#include "ui/dialog_template.h"

namespace qx {

// Lays out the description's lines top to bottom, in dialog units:
//   ".title", "..title"              a heading (STATIC)
//   NAME\tlabel\tstr                  the label, then an edit field bound to NAME
//   NAME\tlabel\tchoice;str=LIST      the label, then a drop-down list of LIST bound to NAME
//   NAME(cb ...)\tlabel               a check box bound to its text= and id= (mask= too), else
//                                     to NAME of the record
//   any other item line               its label as a STATIC
// Separators, key bindings and other lines that are no items add nothing. field_width is the width of edit
// fields and lists; the labels before them share one column as wide as the widest. record is the dialog's
// record (borrowed). The caller frees the template with free_template.
DialogTemplate* item_dialog_template(const char* title, const char* description, Text* record,
                                     int field_width);

}  // namespace qx
