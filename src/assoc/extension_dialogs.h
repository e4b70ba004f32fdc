// What the three association dialogs do, without their windows: the extension list (Add and
// Remove), the other associations (the HTML-editor entry) and the two verbs of one extension.
#pragma once

#include <string>
#include <string_view>

#include "assoc/association.h"
#include "core/text.h"

namespace qx {

// The notice shown with the extension list on version 6 and later.
extern const char kAssociationNotice[];

// Prints the extension list's heading (the product and the program's folder) to the status log.
void print_association_heading(const std::string& program_folder);

// The Add dialog's preset: the plan's EXT (from the string switch), else ".txt".
std::string extension_to_add(Text* plan);
// The extension a name typed into Add stands for: blanks around it dropped, the dot added when
// missing. Empty when nothing is left, or for a backslash or control character, which would
// reach other keys of the class root.
std::string extension_from_name(std::string_view name);
// Add: binds the edit verb of extension_from_name(name) and, unless that is ".bat" (in any
// case), the open verb. A name that cannot be an extension is refused in an OK box. True when
// the edit verb was bound.
bool add_extension(std::string_view name, const AssocTarget& target);
// Remove: unbinds the edit verb, then the open verb (nothing for an empty line).
void remove_extension(std::string_view extension, const AssocTarget& target);

// The other associations as a record: REGHTM 2 when the HTML-editor entry exists, else 0. The
// caller releases it.
Text* other_associations_record(const std::string& editor_path);
// Registers the HTML-editor entry when the record's REGHTM is nonzero, removes it otherwise.
void apply_other_associations(Text* record, const std::string& editor_path);

// The extension the one-extension dialog works on: ".txt" when it is missing or lacks its dot.
std::string dialog_extension(std::string_view extension);
// ".bat", ".vbs" and ".js" (in any case) cannot be bound from there: says so in an OK box and
// returns true.
bool refuse_script_extension(std::string_view extension);
// The state of both verbs as a record (OPEN, EDIT: 1 when bound). The caller releases it.
Text* extension_verbs_record(std::string_view extension, const AssocTarget& target);
// For OPEN and then EDIT, binds or unbinds where after differs from before.
void apply_extension_verbs(std::string_view extension, Text* before, Text* after, const AssocTarget& target);

}  // namespace qx
