// The line and block structure of header records, read straight from a text's bytes. Shared by
// the record, record list and attribute functions; not for use outside them.
#pragma once

#include <cstdint>

#include "core/record.h"
#include "core/text.h"

namespace qx::record_impl {

// A text's content, valid until the text changes. Every scan stays below n.
struct Bytes {
  const char* s = "";
  intptr_t n = 0;
};
Bytes bytes_of(Text* text);

// The line that introduces each record of a record list: 0x08 "<mh>" CR LF.
inline constexpr char kSeparator[] = "\x08<mh>\r\n";
inline constexpr intptr_t kSeparatorMark = 5;  // a line is a separator when it begins with these
inline constexpr intptr_t kSeparatorLength = 7;

// The first CR or LF at or after pos, or n.
intptr_t line_end(Bytes b, intptr_t pos);
// The start of the line after the one holding pos, or n.
intptr_t next_line(Bytes b, intptr_t pos);
bool is_separator(Bytes b, intptr_t pos);
// The first line of the record that holds the line starting at pos (after its separator line).
intptr_t record_start(Bytes b, intptr_t pos);
// Where the header block that starts at pos ends: at an empty line, a separator line or the end.
intptr_t block_end(Bytes b, intptr_t pos);

// Where a field access looks: the lines from `from` up to the end of their header block (the
// current record's, with the block option), or the whole text.
struct Scope {
  intptr_t from = 0;
  bool header_only = false;
};
Scope scope_of(Text* record, Bytes b, uint32_t options);
// Where a new field goes: at the end of the header block, of the current record (block option)
// or of the text's first record.
intptr_t append_point(Bytes b, const Scope& scope, uint32_t options);

// A name in its written form, compared against lines.
struct WrittenName {
  char s[96];
  intptr_t n = 0;
  bool ends_with_tab = false;
};
// False when the name cannot be written (a null or overlong string, a line end inside).
bool write_name(const FieldName& name, bool tab_mode, WrittenName* out);
// True when the line at pos begins with the name: single-byte letters in either case, other
// characters exactly.
bool begins_with_name(Bytes b, intptr_t pos, intptr_t limit, const char* name, intptr_t n);

// One field of a record: its line, the end of its name and separator, its value and the start
// of the line after it (after its continuation lines when asked for).
struct FieldSpan {
  intptr_t line, name_end, value, end, next;
};
bool find_field(Bytes b, const Scope& scope, const WrittenName& name, bool tab_mode, bool continuation,
                FieldSpan* out);
// The named field of a record, in the scope and with the continuation that the options select;
// *b receives the record's bytes the span refers to. False when the name cannot be written or
// the record has no such field.
bool find_named_field(Text* record, const FieldName& name, uint32_t options, Bytes* b, FieldSpan* out);
// The field that begins at line pos (for walks over all fields): the name ends at the first
// ':' followed by a blank, a TAB or the line end, else at the first ':' (at the first TAB in a
// TAB-separated text); false when the line holds none.
bool field_at(Bytes b, intptr_t pos, bool tab_mode, bool continuation, FieldSpan* out);

inline bool tab_mode(const Text* t) {
  return (t->flags & kTextTabFields) != 0;
}

// Appends a field line at the text's cursor: the name (and a colon when add_colon), the
// separator, the value and CR LF. The separator is a blank, or a TAB when the value begins with
// a blank (the reader skips a run of blanks but only one TAB); in a TAB-separated text it is a
// TAB unless the name already ends with one.
bool append_field_line(Text* out, const char* name, intptr_t n, bool add_colon, bool tab_mode,
                       const char* value, intptr_t vn);

// Length of the character at p, never past end.
intptr_t char_len(const char* p, const char* end);

// Replaces n_old bytes at pos with the whole content of source (null: nothing); the cursor keeps
// its place in the surrounding content. False, with the text unchanged, on failure.
bool splice(Text* text, intptr_t pos, intptr_t n_old, const Text* source);

}  // namespace qx::record_impl
