// Writing and removing fields of header records. A field that exists is rewritten in place,
// keeping its name and separator as they stand, so that a settings file changes only where a
// value changed; a new field goes at the end of the header block.
#include <algorithm>
#include <cstring>

#include "core/format.h"
#include "core/record.h"
#include "core/record_attach.h"
#include "core/record_scan.h"
#include "core/record_value.h"
#include "os/thread.h"

namespace qx {
using namespace record_impl;

namespace {

// A text that receives an underscore identifier's fields in its child (forward-underscore
// mode) passes them on with the underscore offset removed.
Text* target_of(Text* record, FieldName* name) {
  const bool id_form = name->form == NameForm::kIdentifier || name->form == NameForm::kHeader;
  if (record && (record->flags & kTextForwardUnderscore) && record->child && id_form &&
      name->id > kUnderscoreOffset && name->id <= UINT32_MAX) {
    name->id -= kUnderscoreOffset;
    return record->child;
  }
  return record;
}

bool append_piece(Text* piece, const char* s, intptr_t n) {
  return n == 0 || text_append_bytes(piece, s, n) == n;
}

// The value ready to be written: a value with line ends is refused, or with the continuation
// option goes on over continuation lines (each line end becomes CR LF and a blank). Returns a
// reference the caller releases, or null.
Text* prepared(Text* value, bool continuation) {
  const char* p = text_contents(value);
  const intptr_t n = text_length(value);
  if (!std::memchr(p, '\r', static_cast<size_t>(n)) && !std::memchr(p, '\n', static_cast<size_t>(n))) {
    return text_add_ref(value);
  }
  if (!continuation) return nullptr;
  Text* out = text_new();
  if (!out) return nullptr;
  for (intptr_t i = 0; i < n;) {
    intptr_t j = i;
    while (j < n && p[j] != '\r' && p[j] != '\n') ++j;
    if (!append_piece(out, p + i, j - i)) break;
    if (j == n) return out;
    j += (p[j] == '\r' && j + 1 < n && p[j + 1] == '\n') ? 2 : 1;
    if (!append_piece(out, "\r\n ", 3)) break;
    i = j;
    if (i == n) return out;
  }
  text_release(out);
  return nullptr;
}

// The handle that an "htext:" value names (0 for other values): removing or replacing the
// field releases the record's reference to that text.
uintptr_t attachment_of(Bytes b, const FieldSpan& f) {
  return static_cast<uintptr_t>(read_prefixed_number(b.s + f.value, f.end - f.value, "htext:"));
}

bool write_prepared(Text* record, const FieldName& name, uint32_t options, Text* value) {
  const bool tab = tab_mode(record);
  const bool continuation = options & kFieldContinuation;
  const char* v = text_contents(value);
  const intptr_t vn = text_length(value);
  if ((record->flags & kTextOwnerNotify) && record->owner_proc) {
    FieldWrite w{name, options, v, vn};
    return record->owner_proc(record, QXID("SETCLM"), reinterpret_cast<intptr_t>(&w), 0) != 0;
  }
  WrittenName written;
  if (!write_name(name, tab, &written)) return false;
  const Bytes b = bytes_of(record);
  const Scope scope = scope_of(record, b, options);
  FieldSpan f;
  const bool found = find_field(b, scope, written, tab, continuation, &f);
  if (found && (options & kFieldNoOverwrite)) return false;
  intptr_t from = 0;
  intptr_t n_old = 0;
  uintptr_t old_attachment = 0;
  const char* separator = "";
  if (found) {
    old_attachment = attachment_of(b, f);
    from = f.value;
    // The reader skips one TAB or a run of blanks after the name: a value that begins with a
    // blank needs a TAB before it, one that begins with a TAB needs some separator.
    if (!tab && vn > 0) {
      const bool after_tab = f.value > f.name_end && b.s[f.name_end] == '\t';
      if (v[0] == ' ' && !after_tab) separator = "\t";
      if (v[0] == '\t' && f.value == f.name_end) separator = " ";
      if (*separator) from = f.name_end;
    }
    n_old = f.end - from;
    // Unchanged: the text is not touched, so it is not marked modified either.
    if (!*separator && n_old == vn && std::memcmp(b.s + from, v, static_cast<size_t>(vn)) == 0) return true;
  } else {
    from = append_point(b, scope, options);
  }
  // A value that replaces another goes in as it is; anything more is put together first.
  Text* piece = nullptr;
  if (!found || *separator) {
    piece = text_new();
    bool built = piece != nullptr;
    if (found) {
      built = built && append_piece(piece, separator, 1) && append_piece(piece, v, vn);
    } else {
      if (from >= b.n && b.n > 0 && b.s[b.n - 1] != '\n') built = built && append_piece(piece, "\r\n", 2);
      built = built && append_field_line(piece, written.s, written.n, false, tab, v, vn);
    }
    if (!built) {
      text_release(piece);
      return false;
    }
  }
  const bool ok = splice(record, from, n_old, piece ? piece : value);
  text_release(piece);
  if (ok) detach_text(record, old_attachment);
  return ok;
}

// Writes the whole content of value as the field's value.
bool write_field(Text* record, FieldName name, uint32_t options, Text* value) {
  record = target_of(record, &name);
  if (!record || !value) return false;
  os::Guard g(record->cs);
  Text* ready = prepared(value, options & kFieldContinuation);
  if (!ready) return false;
  const bool ok = write_prepared(record, name, options, ready);
  text_release(ready);
  return ok;
}

// Runs fill on a fresh value text and writes it.
template <class Fill>
bool write_with(Text* record, const FieldName& name, uint32_t options, Fill fill) {
  if (!record) return false;
  Text* value = text_new();
  if (!value) return false;
  const bool ok = fill(value) && write_field(record, name, options, value);
  text_release(value);
  return ok;
}

bool is_packed_date(const FieldName& name) {
  return name.form == NameForm::kHeader &&
         (name.id == QXID("XEDATE") || name.id == QXID("XYDATE") || name.id == QXID("XCDATE"));
}

}  // namespace

bool record_set_string(Text* record, FieldName name, TextArg value, uint32_t options) {
  if (!value.p) return false;
  intptr_t n = 0;
  const char* p = text_line(value, &n);
  return write_with(record, name, options, [&](Text* v) { return append_piece(v, p, n); });
}

bool record_set_int(Text* record, FieldName name, int32_t value, uint32_t options) {
  return write_with(record, name, options, [&](Text* v) {
    return print_number(v, value, options & kValueKindMask, is_packed_date(name)) > 0;
  });
}

bool record_set_id(Text* record, FieldName name, Id value, uint32_t options) {
  return write_with(record, name, options,
                    [&](Text* v) { return value == 0 || text_print(v, "%ID", value) > 0; });
}

bool record_set_record_id(Text* record, FieldName name, const RecordId& value, uint32_t options) {
  return write_with(record, name, options, [&](Text* v) { return record_id_print(v, value) > 0; });
}

bool record_attach_text(Text* record, FieldName name, Text* value, uint32_t options) {
  Text* target = target_of(record, &name);
  if (!target || !is_text(value)) return false;
  FieldValue current;
  if (record_get_field(target, name, (options & ~kValueKindMask) | kValueAttached, &current) &&
      current.text == value) {
    return true;
  }
  if (!attach_text(target, value)) return false;
  const auto handle = reinterpret_cast<uintptr_t>(value);
  if (write_with(target, name, options, [&](Text* v) { return text_print(v, "htext:%p", handle) > 0; })) {
    return true;
  }
  detach_text(target, handle);
  return false;
}

bool record_remove_field(Text* record, FieldName name, uint32_t options) {
  if (!record) return false;
  os::Guard g(record->cs);
  Bytes b;
  FieldSpan f;
  if (!find_named_field(record, name, options, &b, &f)) return false;
  const uintptr_t attachment = attachment_of(b, f);
  if (!splice(record, f.line, f.next - f.line, nullptr)) return false;
  detach_text(record, attachment);
  return true;
}

int record_remove_extension_fields(Text* record, uint32_t options) {
  if (!record) return 0;
  os::Guard g(record->cs);
  int removed = 0;
  Bytes b = bytes_of(record);
  const intptr_t first = (options & kFieldBlock) ? record_start(b, std::max<intptr_t>(text_pos(record), 0))
                                                 : (is_separator(b, 0) ? next_line(b, 0) : 0);
  for (intptr_t pos = first; pos < block_end(b, first);) {
    FieldSpan f;
    if ((b.s[pos] == 'X' || b.s[pos] == 'x') &&
        field_at(b, pos, tab_mode(record), options & kFieldContinuation, &f)) {
      const uintptr_t attachment = attachment_of(b, f);
      if (!splice(record, f.line, f.next - f.line, nullptr)) break;
      detach_text(record, attachment);
      ++removed;
      b = bytes_of(record);
    } else {
      pos = next_line(b, pos);
    }
  }
  return removed;
}

}  // namespace qx
