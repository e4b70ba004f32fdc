// Extensions bound to the editor: for each, an extension key naming a class, and below the class
// the open and edit verbs whose commands start the editor with the file. All under the class root.
#pragma once

#include <string>
#include <string_view>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// Which editor the bindings name and how the system names classes.
struct AssocTarget {
  std::string editor;  // the editor program's full path (internal encoding)
  bool nt6 = true;     // class names "text_…file" (version 6 and later) or "qx_…file"
};

// Values that begin with this placeholder get the quoted editor path in its place.
inline constexpr char kEditorPlaceholder[] = "QX.EXE";
inline constexpr char kEditorCommandTemplate[] = "QX.EXE \"%1\"";
inline constexpr char kEditorIconTemplate[] = "QX.EXE,2";

// ".txt" → "text_txtfile" (nt6) or "qx_txtfile".
std::string extension_class_name(std::string_view extension, bool nt6);
// The value with a leading placeholder replaced by the quoted editor path.
std::string expand_editor_value(std::string_view value, const std::string& editor);

// Creates the key (every missing level) and sets its default value, placeholder expanded.
// A key that cannot be created is reported to the status log as "regCreateKey(key) 失敗".
bool create_key_and_value(std::string_view key_path, std::string_view value, const std::string& editor);

// True when the extension's class has a command for the verb (OPEN or EDIT) that starts with
// the quoted editor path (letters compared without regard to case).
bool is_bound(std::string_view extension, Id verb, const AssocTarget& target);

// Binds the verb of an extension to the editor, or (on false) empties its command. ".txt" also
// gets its document name, EditFlags and (when binding) the editor's icon. True when a binding
// was written; unbinding and names that do not begin with '.' give false.
bool bind_extension(std::string_view extension, Id verb, bool on, const AssocTarget& target);

// Clears list and appends, one per line, every extension of the class root whose edit verb is
// bound to the editor, in the registry's order.
void list_bound_extensions(Text* list, const AssocTarget& target);

}  // namespace qx
