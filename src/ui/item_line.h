// Reading one line of an item description: its kind, its name and option list, its fields.
// Lines end with LF or CR LF; a line pointer may point into a text's contents or a plain string.
#pragma once

#include <cstdint>

#include "core/identifier.h"

namespace qx {

enum class LineKind : uint8_t {
  kText,       // not an item: plain text
  kGroup,      // "..title": a top-level group (more dots: deeper levels in menu files)
  kSubGroup,   // ".title": a nested group
  kGroupEnd,   // ".END"
  kSeparator,  // any line starting with "-"
  kSpacer,     // "--sp": a separator between buttons of a row
  kItem,       // NAME[(options)] TAB label [TAB third field]
  kCaption,    // number TAB label: the caption of input field <number>
};

struct ItemLine {
  LineKind kind = LineKind::kText;
  int dots = 0;                       // group lines: the number of leading dots
  Id id = 0;                          // items: the name's first six characters, packed
  uint32_t number = 0;                // captions: the field number
  const char* name = nullptr;         // items and captions
  const char* after_name = nullptr;   // after the name; group lines: after the dots
  const char* options = nullptr;      // after the "(" of the option list, or null
  const char* options_end = nullptr;  // at its ")" or the line end
  const char* label = nullptr;        // the second field (groups: the title), or null
};

// Parses the line that starts at line. A name must be followed by "(", a blank, TAB or the line
// end, and "(" directly followed by a double quote does not open an option list.
ItemLine item_name(const char* line);

// True for the bytes that end a line's content: NUL, CR and LF.
inline bool is_line_end(char c) {
  return c == 0 || c == '\r' || c == '\n';
}

// The n-th TAB-separated field (from 1) of the line, or null past the last TAB. Characters are
// stepped over whole.
const char* item_field(const char* line, int n);
// The end of the field that starts at field: its TAB or the line end.
const char* field_end(const char* field);

// Positions in a description's contents s: the line after the one holding pos (-1 at the end),
// and the start of the line before the one starting at pos (-1 at the first line).
intptr_t next_line(const char* s, intptr_t pos);
intptr_t previous_line(const char* s, intptr_t pos);

}  // namespace qx
