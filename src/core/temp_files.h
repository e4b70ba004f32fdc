// Temporary files: new names in the system's temporary folder, and temporary copies of data
// blocks, recorded in a process-wide list.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace qx {

// A new text naming a new, empty file "txo….tmp" in the temporary folder; an extension other
// than ".tmp" is appended to the name (the empty file keeps the name reserved). Null when the
// system cannot make one.
Text* temp_file_name(const char* extension);

// Writes count bytes to a new temporary file that bears the extension of name, records the
// line "name TAB temporary path" in the list of temporary copies and returns the path as a new
// text. Null, with nothing recorded and no file left, when the file cannot be made or written.
Text* write_temp_copy(TextArg name, const void* bytes, intptr_t count);

// The list of temporary copies (borrowed; it lives as long as the process).
Text* temp_copies();
// Deletes every recorded temporary copy and empties the list.
void delete_temp_copies();

}  // namespace qx
