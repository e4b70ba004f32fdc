// Help texts inside the release notes: a section begins after the line "＿∥.a.help.<id>∥＿" and
// runs to the next line that begins a section ("＿∥").
#pragma once

#include <string>
#include <string_view>

#include "core/identifier.h"

namespace qx {

// The identifier whose section a help command shows: SETUP for HLPSUP, the command itself
// otherwise.
Id help_section_id(Id command);

// The section of id (its lines, without trailing blank lines) into *out; false when the notes
// have no such marker.
bool help_section(std::string_view notes, Id id, std::string* out);

}  // namespace qx
