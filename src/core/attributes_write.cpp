// Writing a record's fields as one line of attributes, quoted so that the reader gets every
// value back: a value with double quotes inside carries their count (N"value").
#include <cstring>

#include "core/attributes.h"
#include "core/format.h"
#include "core/record_scan.h"

namespace qx {
using namespace record_impl;

namespace {

bool put(Text* out, const char* p, intptr_t n) {
  return n == 0 || text_append_bytes(out, p, n) == n;
}

// The name, its single-byte letters lower-cased when asked (double-byte characters untouched).
bool put_name(Text* out, const char* p, intptr_t n, bool lower) {
  if (!lower) return put(out, p, n);
  for (intptr_t i = 0; i < n;) {
    const intptr_t len = char_len(p + i, p + n);
    if (len == 1) {
      const char c = p[i] >= 'A' && p[i] <= 'Z' ? static_cast<char>(p[i] + 32) : p[i];
      if (!put(out, &c, 1)) return false;
    } else if (!put(out, p + i, len)) {
      return false;
    }
    i += len;
  }
  return true;
}

// Whether a value can stand without quotes and still read back whole.
bool can_stand_bare(const char* v, intptr_t n, bool parameters) {
  if (n == 0 || v[0] == '\'' || v[0] == '"') return false;
  for (intptr_t i = 0; i < n; ++i) {
    if (v[i] == ' ' || v[i] == '\t' || v[i] == '"' || v[i] == ';' || (parameters && v[i] == '='))
      return false;
  }
  return true;
}

bool put_value(Text* out, const char* v, intptr_t n, bool bare_if_possible, bool parameters) {
  if (bare_if_possible && can_stand_bare(v, n, parameters)) return put(out, v, n);
  intptr_t quotes = 0;
  for (intptr_t i = 0; i < n; ++i) quotes += v[i] == '"';
  if (quotes > 0 && text_print(out, "%d", static_cast<int>(quotes)) <= 0) return false;
  return put(out, "\"", 1) && put(out, v, n) && put(out, "\"", 1);
}

struct Item {
  const char* name;
  intptr_t name_length;
  const char* value;
  intptr_t value_length;
};

// The field at a line as a name (without the colon or TAB that ends it) and a value. A literal
// name of a TAB-separated record keeps its own colon ("ext:" TAB value gives ext:=...), so that
// the item reads back into the same field.
bool item_at(Bytes b, intptr_t pos, bool tab, Item* out) {
  FieldSpan f;
  if (!field_at(b, pos, tab, false, &f)) return false;
  *out = Item{b.s + f.line, f.name_end - 1 - f.line, b.s + f.value, f.end - f.value};
  return true;
}

}  // namespace

Text* record_to_attributes(Text* record, uint32_t options) {
  Text* out = text_new();
  if (!out) return nullptr;
  const Bytes b = bytes_of(record);
  const bool tab = record && tab_mode(record);
  const bool parameters = options & kAttrParameters;
  const bool lines = !parameters && (options & kAttrLines);
  const bool lower = options & kAttrLowerNames;
  const bool bare = options & kAttrNoQuotes;
  const intptr_t start = is_separator(b, 0) ? next_line(b, 0) : 0;
  const intptr_t end = block_end(b, start);
  bool ok = true;
  bool first = true;
  Item item;
  // The unnamed primary value of a parameter list comes first.
  if (parameters) {
    for (intptr_t pos = start; pos < end && ok; pos = next_line(b, pos)) {
      if (!item_at(b, pos, tab, &item) || item.name_length != 0) continue;
      ok = put_value(out, item.value, item.value_length, true, true);
      first = false;
      break;
    }
  }
  for (intptr_t pos = start; pos < end && ok; pos = next_line(b, pos)) {
    if (!item_at(b, pos, tab, &item) || (parameters && item.name_length == 0)) continue;
    if (!first) ok = put(out, parameters ? ";" : lines ? "\t" : " ", 1);
    first = false;
    ok = ok && put_name(out, item.name, item.name_length, lower);
    if (lines) {
      ok = ok && put(out, ": ", 2) && put(out, item.value, item.value_length);
    } else {
      ok = ok && put(out, "=", 1) && put_value(out, item.value, item.value_length, bare, parameters);
    }
  }
  if (!ok) {
    text_release(out);
    return nullptr;
  }
  text_rewind(out);
  return out;
}

}  // namespace qx
