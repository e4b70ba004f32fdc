// History lists: recently used names (files, projects, folders, masks, search strings, current
// folders), one per line, most recent first. They live as long as the process.
#pragma once

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// The list named by FHIST, PRJECT, FOLDER, MASK, SEARCH, STR or CDIHST, made on first use
// (MASK starts with "*.txt", "*.c", "*.c;*.cpp;*.h"); a new reference, or null for any other id.
Text* open_history(Id id);
// Moves the name to the top, or inserts it there, and cuts the list to its limit. A name added
// to SEARCH is added to STR as well.
void add_history(Text* list, TextArg name);

// The most names a list keeps: 300, CDIHST 50.
int history_limit(Id id);
// The menu title of FHIST, PRJECT and FOLDER; null for the others.
const char* history_title(Id id);
// The items the history menu adds below the names: OPEN, EDIT, GC and CLEAR.
const char* history_menu_items();
// Runs GC (drops names that do not exist on disk) or CLEAR (asks, then empties the list);
// false for other commands.
bool history_command(Text* list, Id command);

// Cuts a list bound to a file to its limit and writes it to its file: what a history list's
// release does when it was changed (installed as the text hook by open_history).
void history_write_back(Text* list);

}  // namespace qx
