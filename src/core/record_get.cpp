// Reading fields of header records as the value kinds: strings, copies, numbers, identifiers,
// record ids, texts and attached texts.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/record.h"
#include "core/record_attach.h"
#include "core/record_scan.h"
#include "core/record_value.h"
#include "core/wide.h"
#include "os/thread.h"

namespace qx {
using namespace record_impl;

namespace {

// The value as one line: continuation lines joined by one blank, their leading blanks dropped.
Text* unfolded(Bytes b, const FieldSpan& f) {
  // For example, "a" CRLF "  b" becomes "a b". On any failed append the partial text is released
  // and null is returned.
  Text* t = text_new();
  if (!t) return nullptr;
  intptr_t pos = f.value;
  while (true) {
    const intptr_t end = line_end(b, pos);
    // An empty line adds nothing but still gets a joining blank when more lines follow.
    if (end > pos && text_append_bytes(t, b.s + pos, end - pos) != end - pos) break;
    pos = next_line(b, end);
    if (pos >= f.end) return t;
    while (pos < f.end && (b.s[pos] == ' ' || b.s[pos] == '\t')) ++pos;
    if (text_append_char(t, ' ') != 1) break;
  }
  text_release(t);
  return nullptr;
}

char* copy_of(Text* t) {
  const intptr_t n = text_length(t);
  // Allocates one extra byte for the terminator, so the caller frees the result with std::free.
  auto* s = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
  if (!s) return nullptr;
  std::memcpy(s, text_contents(t), static_cast<size_t>(n));
  s[n] = 0;
  return s;
}

// A NUL-terminated UTF-16 copy (std::free) of the text's content.
char16_t* wide_of(Text* t) {
  const std::u16string w = internal_to_utf16(text_contents(t), text_length(t));
  // The size includes the terminator, so the memcpy also copies the NUL that c_str provides.
  const size_t bytes = (w.size() + 1) * sizeof(char16_t);
  auto* out = static_cast<char16_t*>(std::malloc(bytes));
  if (out) std::memcpy(out, w.c_str(), bytes);
  return out;
}

bool read_field(Text* record, const FieldName& name, uint32_t options, FieldValue* out) {
  *out = FieldValue{};
  if (!record) return false;
  Bytes b;
  FieldSpan f;
  if (!find_named_field(record, name, options, &b, &f)) return false;
  const char* v = b.s + f.value;
  const intptr_t n = f.end - f.value;
  switch (options & kValueKindMask) {
    case kValueNonEmpty:
      if (n == 0) return false;
      [[fallthrough]];
    case kValueString:
      // Kinds 0 and 1 point at the raw bytes, continuation lines included; only kinds 2, 3 and 10
      // unfold.
      out->str = v;
      out->length = n;
      return true;
    case kValueCopy:
    case kValueWide:
    case kValueText: {
      Text* t = unfolded(b, f);
      if (!t) return false;
      if ((options & kValueKindMask) == kValueText) {
        // The new text is rewound so the caller reads it from the start; the caller releases it.
        text_rewind(t);
        out->text = t;
        return true;
      }
      if ((options & kValueKindMask) == kValueCopy) {
        out->copy = copy_of(t);
      } else {
        out->wide = wide_of(t);
      }
      text_release(t);
      // Fails only when the allocation or conversion gave null; the unfolded text is released
      // either way.
      return out->copy || out->wide;
    }
    case kValueRecordId:
      // record_id_read never fails, so a found field always succeeds here.
      out->id = record_id_read(v, n);
      return true;
    case kValueAttached:
      out->number = read_prefixed_number(v, n, "htext:");
      // The number is kept even when the record does not hold that handle; only text is null then.
      out->text = attached_text(record, static_cast<uintptr_t>(out->number));
      return true;
    default:
      out->number = read_number(v, n, options & kValueKindMask);
      return true;
  }
}

}  // namespace

bool record_get_field(Text* record, FieldName name, uint32_t options, FieldValue* out) {
  if (!out) return false;
  if (!record) {
    *out = FieldValue{};
    return false;
  }
  // The record's lock is held while the field is found and converted.
  os::Guard g(record->cs);
  return read_field(record, name, options, out);
}

const char* record_get_string(Text* record, FieldName name, intptr_t* length, uint32_t options) {
  FieldValue v;
  // Any kind other than 1 becomes 0, so a caller passing kValueCopy still gets a pointer into the
  // record.
  const uint32_t kind = (options & kValueKindMask) == kValueNonEmpty ? kValueNonEmpty : kValueString;
  record_get_field(record, name, (options & ~kValueKindMask) | kind, &v);
  if (length) *length = v.length;
  return v.str;
}

namespace {

// The options with an integer kind: 5, 6, 9 or 11 as given, else 4.
uint32_t int_options(uint32_t options) {
  const uint32_t kind = options & kValueKindMask;
  const bool keep =
      kind == kValueTenths || kind == kValueHundredths || kind == kValueLp || kind == kValueAttached;
  // For example, kind 7 becomes 4 while kind 5 stays, so "12.5" reads as 125.
  return (options & ~kValueKindMask) | (keep ? kind : kValueInt);
}

}  // namespace

int32_t record_get_int(Text* record, FieldName name, uint32_t options) {
  FieldValue v;
  record_get_field(record, name, int_options(options), &v);
  return static_cast<int32_t>(v.number);
}

Id record_get_id(Text* record, FieldName name, uint32_t options) {
  FieldValue v;
  record_get_field(record, name, (options & ~kValueKindMask) | kValueId, &v);
  return static_cast<Id>(v.number);
}

bool record_get_record_id(Text* record, FieldName name, RecordId* out, uint32_t options) {
  FieldValue v;
  if (!out || !record_get_field(record, name, (options & ~kValueKindMask) | kValueRecordId, &v)) return false;
  *out = v.id;
  return true;
}

Text* record_get_text(Text* record, FieldName name, uint32_t options) {
  FieldValue v;
  record_get_field(record, name, (options & ~kValueKindMask) | kValueText, &v);
  return v.text;
}

const char* record_get_string_or(Text* record, FieldName name, const char* fallback, intptr_t* length,
                                 uint32_t options) {
  // On a missing field the fallback is written, then read back so the pointer lies in the record.
  // Without a record, or when the write fails, the fallback itself is returned with its strlen.
  if (const char* s = record_get_string(record, name, length, options)) return s;
  if (!record || !fallback || !record_set_string(record, name, fallback, options)) {
    if (length) *length = fallback ? static_cast<intptr_t>(std::strlen(fallback)) : 0;
    return fallback;
  }
  return record_get_string(record, name, length, options);
}

int32_t record_get_int_or(Text* record, FieldName name, int32_t fallback, uint32_t options) {
  FieldValue v;
  // Any found field succeeds whatever its parse, so the fallback is written only when the field is
  // missing. The write's result is ignored.
  if (record_get_field(record, name, int_options(options), &v)) return static_cast<int32_t>(v.number);
  record_set_int(record, name, fallback, options);
  return fallback;
}

intptr_t record_get_bytes(Text* record, FieldName name, void* buffer, intptr_t size, uint32_t options) {
  if (!buffer || size <= 0) return 0;
  // The buffer is zeroed first, so bytes past those filled are 0. Reading stops at a bad pair, at
  // a lone last digit, or when the buffer is full: "0aFFz1" fills 0x0A and 0xFF and returns 2.
  std::memset(buffer, 0, static_cast<size_t>(size));
  intptr_t n = 0;
  const char* v = record_get_string(record, name, &n, options);
  if (!v) return 0;
  auto* out = static_cast<unsigned char*>(buffer);
  intptr_t filled = 0;
  for (intptr_t i = 0; i + 1 < n && filled < size; i += 2) {
    const int hi = hex_digit(v[i]);
    const int lo = hex_digit(v[i + 1]);
    if (hi < 0 || lo < 0) break;
    out[filled++] = static_cast<unsigned char>(hi << 4 | lo);
  }
  return filled;
}

bool record_has_percent(Text* record, FieldName name, uint32_t options) {
  intptr_t n = 0;
  const char* v = record_get_string(record, name, &n, options);
  if (!v) return false;
  intptr_t i = 0;
  while (i < n && v[i] >= '0' && v[i] <= '9') ++i;
  // "75%" and "%" give true; "75" and " 75%" give false.
  return i < n && v[i] == '%';
}

}  // namespace qx
