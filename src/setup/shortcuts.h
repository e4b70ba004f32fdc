// The shortcuts of an installation: a fixed table of programs, each with a start-menu link
// (the first entry only) and a desktop link, made or removed through the shell-link object.
#pragma once

#include <string>

#include "core/identifier.h"
#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

struct ShortcutEntry {
  const char* suffix;      // appended to the name (entry 0: the plan's ICON; others: alone)
  const char* program;     // the program's file name in the installation folder
  const char* arguments;   // null: none
  const char* icon_index;  // decimal
  Id desktop_key;          // the plan key that asks for the desktop link
};
extern const ShortcutEntry kShortcutTable[];
extern const int kShortcutCount;

// The link files of entry i for the plan: the start-menu link (entry 0 only; empty otherwise)
// and the desktop link. Empty when the name is not a plain file name, so that a name such as
// "..\x" never places a link outside those folders.
struct ShortcutFiles {
  std::string start_menu;
  std::string desktop;
};
ShortcutFiles shortcut_files(Text* plan, int i, const SetupContext& context);

// Creates (REGSM and the desktop keys decide which) or, with remove, deletes the links of every
// entry. target is the path of a program in the installation folder (the folder counts; empty:
// the running program's folder). Links that cannot be made are skipped. Returns the links made
// or deleted.
int apply_shortcuts(Text* plan, const std::string& target, bool remove, const SetupContext& context);

}  // namespace qx
