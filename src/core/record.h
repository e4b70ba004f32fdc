// Header records: texts whose lines are fields "name: value", in the manner of a mail header.
// Settings, styles, history entries and dialog state are all kept in this form.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/record_id.h"
#include "core/text.h"

namespace qx {

// How a field's name is written (see record_name.cpp).
enum class NameForm : uint8_t {
  kIdentifier,  // "NAME:", or "NAME" TAB in a TAB-separated text
  kLiteral,     // the string as given, with its own colon ("ext:")
  kLong,        // a 64-bit identifier of up to 12 characters, "NAME:"
  kHeader,      // mail header names: TITLE "Subject:", DATE "Date:", XCDATE "x:cdate:"
  kRaw,         // a string cut at 80 bytes on a whole character
};

// A field name: an identifier (the implicit form for Id values) or a string (literal for
// const char*). Pass header_name(0) for the unnamed primary value ":".
struct FieldName {
  NameForm form = NameForm::kIdentifier;
  uint64_t id = 0;
  const char* str = nullptr;

  constexpr FieldName(Id name) : id(name) {}                                      // NOLINT: implicit
  constexpr FieldName(const char* name) : form(NameForm::kLiteral), str(name) {}  // NOLINT
  constexpr FieldName(NameForm f, uint64_t i, const char* s) : form(f), id(i), str(s) {}
};
constexpr FieldName header_name(Id name) {
  return FieldName(NameForm::kHeader, name, nullptr);
}
constexpr FieldName long_name(uint64_t name) {
  return FieldName(NameForm::kLong, name, nullptr);
}
constexpr FieldName raw_name(const char* name) {
  return FieldName(NameForm::kRaw, 0, name);
}

// Value kinds: the low byte of the options of an access.
enum FieldKind : uint32_t {
  kValueString = 0,      // read: pointer into the record and length
  kValueNonEmpty = 1,    // read: as 0, but none when the value is empty
  kValueCopy = 2,        // read: a new NUL-terminated copy (std::free)
  kValueWide = 3,        // read: a new NUL-terminated UTF-16 copy (std::free)
  kValueInt = 4,         // signed decimal; a value that begins with a letter reads as an identifier
  kValueTenths = 5,      // "12.5" is 125
  kValueHundredths = 6,  // "12.05" is 1205
  kValueId = 7,          // an identifier's name
  kValueRecordId = 8,    // "<w0-w1-w2-w3>"
  kValueLp = 9,          // "lp:" and an unsigned decimal
  kValueText = 10,       // read: a new text holding the value
  kValueAttached = 11,   // "htext:" and the handle of a text attached to the record
};
inline constexpr uint32_t kValueKindMask = 0xFF;

// Option bits above the kind.
inline constexpr uint32_t kFieldBlock = 1u << 8;          // only the current record's header block
inline constexpr uint32_t kFieldNoOverwrite = 1u << 9;    // an existing field stays; the write fails
inline constexpr uint32_t kFieldContinuation = 1u << 10;  // values go on over lines that begin with a blank

// A value read from a record. Which members are set depends on the kind.
struct FieldValue {
  const char* str = nullptr;  // kinds 0, 1: in the record, valid until the record changes
  intptr_t length = 0;
  char* copy = nullptr;      // kind 2, freed by the caller with std::free
  char16_t* wide = nullptr;  // kind 3, freed by the caller with std::free
  int64_t number = 0;        // kinds 4-7, 9, 11
  RecordId id;               // kind 8
  Text* text = nullptr;      // kind 10: a new text the caller releases; kind 11: the attached text
};

// What the owner of a text that takes field writes itself (owner notification on) receives with
// SETCLM: argument a points to it, b is 0. A nonzero result is success.
struct FieldWrite {
  FieldName name;
  uint32_t options;
  const char* value;  // the written form of the value
  intptr_t length;
};

// Reading: each returns none (false, null, 0) when the record or the field is missing.
bool record_get_field(Text* record, FieldName name, uint32_t options, FieldValue* out);
const char* record_get_string(Text* record, FieldName name, intptr_t* length = nullptr, uint32_t options = 0);
// Kinds 4 (the default), 5, 6, 9 and 11 as the options say; 0 when missing or unreadable.
int32_t record_get_int(Text* record, FieldName name, uint32_t options = 0);
Id record_get_id(Text* record, FieldName name, uint32_t options = 0);
bool record_get_record_id(Text* record, FieldName name, RecordId* out, uint32_t options = 0);
Text* record_get_text(Text* record, FieldName name, uint32_t options = 0);  // the caller releases it

// When the field is missing, the fallback is written and returned.
const char* record_get_string_or(Text* record, FieldName name, const char* fallback,
                                 intptr_t* length = nullptr, uint32_t options = 0);
int32_t record_get_int_or(Text* record, FieldName name, int32_t fallback, uint32_t options = 0);

// The value read as hexadecimal pairs into buffer (zeroed first); returns the bytes filled.
intptr_t record_get_bytes(Text* record, FieldName name, void* buffer, intptr_t size, uint32_t options = 0);
// True when the value, after its leading digits, begins with '%'.
bool record_has_percent(Text* record, FieldName name, uint32_t options = 0);

// Writing: replaces the value of an existing field in place, or appends the field at the end
// of the header block. A value holding a line end is refused, unless the continuation option
// turns each line end into a continuation line. Returns success.
bool record_set_string(Text* record, FieldName name, TextArg value, uint32_t options = 0);
// Kinds 4 (the default), 5, 6 and 9 as the options say.
bool record_set_int(Text* record, FieldName name, int32_t value, uint32_t options = 0);
bool record_set_id(Text* record, FieldName name, Id value, uint32_t options = 0);
bool record_set_record_id(Text* record, FieldName name, const RecordId& value, uint32_t options = 0);
// Attaches the text to the record (taking a reference) and writes its handle (kind 11).
bool record_attach_text(Text* record, FieldName name, Text* value, uint32_t options = 0);

bool record_remove_field(Text* record, FieldName name, uint32_t options = 0);
// Removes every field of the header block whose name begins with X (XCDATE:, x:cdate:);
// returns how many.
int record_remove_extension_fields(Text* record, uint32_t options = 0);

// Clears the text and writes the fields of a new message: Message-Id, Date, the three packed
// dates, an empty Subject and a Content-Type of Shift-JISex plain text.
bool record_new(Text* record);
// Rewrites the charset parameter of Content-Type for the encoding (EUC, JIS, UTF, SJIS, ASCII,
// SJISEX; other values give an empty name).
bool record_set_charset(Text* record, Id encoding);

// The record's own id: a Config: field naming the configuration for configuration ids, else
// Message-Id:. Setting one removes the other.
bool record_get_own_id(Text* record, RecordId* out, uint32_t options = 0);
bool record_set_own_id(Text* record, const RecordId& id, uint32_t options = 0);

}  // namespace qx
