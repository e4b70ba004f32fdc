// The windows of the association dialogs: the list of bound extensions with Add and Remove, the
// other associations (the HTML-editor entry) and the two verbs of one extension.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "assoc/association.h"
#include "core/text.h"

namespace qx {

// The list window "QX Writing Editor 2に登録されている拡張子" over owner, until OK or Cancel: Add
// asks for a name (preset from plan's EXT, else ".txt") and binds it, Remove unbinds the selected
// line; the list shows the registry after each.
void run_extension_list(HWND owner, Text* plan, const AssocTarget& target);

// The dialog "その他の関連付け" (REGHTM); on OK the HTML-editor entry is registered or removed.
void run_other_associations(HWND owner, const std::string& editor_path);

// The dialog "拡張子をQX EDITORへ関連付け" for the open and edit verbs of one extension (".txt"
// when it has no dot); script extensions are refused with a message.
void run_extension_verbs(HWND owner, std::string_view extension, const AssocTarget& target);

}  // namespace qx
