// Record lists: several header records in one text, each introduced by the separator line
// 0x08 "<mh>" CR LF. Configuration lists (document kinds, styles, colourings) are kept so.
#pragma once

#include <cstdint>

#include "core/record.h"
#include "core/record_id.h"
#include "core/text.h"

namespace qx {

// Options of record_list_find_field.
inline constexpr uint32_t kFindRecordId = 1u << 0;  // values are record ids, compared word by word
inline constexpr uint32_t kFindInList = 1u << 1;    // the stored value is a ';'-separated list; an
                                                    // element equal to the wanted value matches
                                                    // (single-byte letters in either case)

// Where a record lies in its list: from its separator line (or the start of the list) to the
// next separator line (or the end).
struct RecordSpan {
  intptr_t pos = 0;
  intptr_t length = 0;
};

// Appends the record (a text's whole content, or a string) at the end of the list: a line end
// first when the list lacks one, then the separator line unless the record begins with one.
// On failure the list keeps what was written before and false is returned.
bool record_list_append(Text* list, TextArg record);

// A new text holding a copy of the record with that id (without its separator line), or null.
// Configuration ids are found by their Config: field, others by Message-Id:.
Text* record_list_find(Text* list, const RecordId& id);

// The first record whose header block holds the field with the value. The cursor of the list is
// not moved.
bool record_list_find_field(Text* list, FieldName name, const char* value, uint32_t options, RecordSpan* out);

}  // namespace qx
