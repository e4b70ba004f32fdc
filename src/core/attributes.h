// Attribute lists: the single-line forms of header records. Blank-separated name="value" items
// (item descriptions, colouring definitions), ';'-separated parameters (Content-Type values) and
// TAB-separated "name: value" items.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace qx {

// Options of the conversions.
inline constexpr uint32_t kAttrParameters = 1u << 0;  // items separated by ';'; an item without '='
                                                      // is the unnamed primary value
inline constexpr uint32_t kAttrLines = 1u << 1;       // "name: value" items separated by TABs
inline constexpr uint32_t kAttrTab = 1u << 2;         // the record is TAB-separated (name TAB value)
inline constexpr uint32_t kAttrLowerNames = 1u << 3;  // names written in lower case
inline constexpr uint32_t kAttrNoQuotes = 1u << 4;    // values without quotes where none are needed

// A new record with one field line per item of the source's line (a plain string up to its
// first line end). Values are unquoted up to the next separator, quoted with " or ', or
// N"value" with N the number of double quotes inside. Null when the text cannot be made.
Text* attributes_to_record(TextArg source, uint32_t options);

// A new text holding the fields of the record's header block as one line of items; a value
// with double quotes inside is written N"value". Null when the text cannot be made.
Text* record_to_attributes(Text* record, uint32_t options);

}  // namespace qx
