// Appending to and searching record lists. Records are found by walking the separator lines;
// only the header block of each record is searched.
#include "core/record_list.h"

#include <cstring>

#include "core/record_scan.h"
#include "os/thread.h"

namespace qx {
using namespace record_impl;

namespace {

// One record of a list: its separator line at pos (or the list's start), its first line at
// body, its end at the next separator line or the end of the list.
struct Walk {
  Bytes b;
  intptr_t pos = 0, body = 0, end = 0;
  bool started = false;

  // The first separator line at or after pos (a line start), or the end: found by its first
  // byte, which no other line begins with.
  intptr_t next_separator(intptr_t pos) const {
    while (pos < b.n) {
      const auto* hit =
          static_cast<const char*>(std::memchr(b.s + pos, kSeparator[0], static_cast<size_t>(b.n - pos)));
      if (!hit) return b.n;
      pos = hit - b.s;
      if ((pos == 0 || b.s[pos - 1] == '\n') && is_separator(b, pos)) return pos;
      ++pos;
    }
    return b.n;
  }

  // Steps to the next record; false at the end of the list. Each step moves forward: a
  // separator line is never empty, and a list that does not begin with one has a leading record.
  bool next() {
    if (started ? end >= b.n : b.n == 0) return false;
    pos = started ? end : 0;
    started = true;
    body = is_separator(b, pos) ? next_line(b, pos) : pos;
    end = next_separator(body);
    return true;
  }
};

bool field_of(Bytes b, const Walk& w, const WrittenName& name, bool tab, FieldSpan* f) {
  return find_field(b, Scope{w.body, true}, name, tab, false, f);
}

bool same_bytes(const char* a, intptr_t an, const char* b, intptr_t bn) {
  return an == bn && std::memcmp(a, b, static_cast<size_t>(an)) == 0;
}

// Whether one of the ';'-separated elements of the stored value equals the wanted value,
// single-byte letters compared in either case.
bool in_list(Bytes b, intptr_t from, intptr_t to, const char* want, intptr_t wn) {
  while (from <= to) {
    intptr_t stop = from;
    while (stop < to && b.s[stop] != ';') ++stop;
    intptr_t s = from;
    intptr_t e = stop;
    while (s < e && (b.s[s] == ' ' || b.s[s] == '\t')) ++s;
    while (e > s && (b.s[e - 1] == ' ' || b.s[e - 1] == '\t')) --e;
    if (e - s == wn && begins_with_name(b, s, e, want, wn)) return true;
    from = stop + 1;
  }
  return false;
}

}  // namespace

bool record_list_append(Text* list, TextArg record) {
  if (!list || !record.p) return false;
  os::Guard g(list->cs);
  const Bytes b = bytes_of(list);
  text_to_end(list);
  if (b.n > 0 && b.s[b.n - 1] != '\n' && text_append_newline(list) != 2) return false;
  Text* rec = is_text(record.p) ? static_cast<Text*>(const_cast<void*>(record.p)) : nullptr;
  const char* content = rec ? text_contents(rec) : static_cast<const char*>(record.p);
  const intptr_t n = rec ? text_length(rec) : static_cast<intptr_t>(std::strlen(content));
  if (!is_separator(Bytes{content, n}, 0) &&
      text_append_bytes(list, kSeparator, kSeparatorLength) != kSeparatorLength) {
    return false;
  }
  if (n == 0) return true;
  return rec ? text_append_text(list, rec) == n : text_append(list, content) > 0;
}

Text* record_list_find(Text* list, const RecordId& id) {
  if (!list) return nullptr;
  os::Guard g(list->cs);
  const bool tab = tab_mode(list);
  const bool config = is_config_record_id(id);
  WrittenName name;
  write_name(header_name(config ? QXID("CONFIG") : QXID("MID")), tab, &name);
  Walk w{bytes_of(list)};
  while (w.next()) {
    FieldSpan f;
    if (!field_of(w.b, w, name, tab, &f)) continue;
    const char* v = w.b.s + f.value;
    const intptr_t vn = f.end - f.value;
    if (config ? pack_identifier_bytes(v, vn) == id.w[3] : record_id_read(v, vn) == id) {
      Text* copy = text_new();
      if (copy && w.end > w.body &&
          text_append_bytes(copy, w.b.s + w.body, w.end - w.body) != w.end - w.body) {
        text_release(copy);
        return nullptr;
      }
      text_rewind(copy);
      return copy;
    }
  }
  return nullptr;
}

bool record_list_find_field(Text* list, FieldName name, const char* value, uint32_t options,
                            RecordSpan* out) {
  if (!list || !value || !out) return false;
  os::Guard g(list->cs);
  const auto wn = static_cast<intptr_t>(std::strlen(value));
  const RecordId wanted = record_id_read(value, wn);
  const bool tab = tab_mode(list);
  WrittenName written;
  if (!write_name(name, tab, &written)) return false;
  Walk w{bytes_of(list)};
  while (w.next()) {
    FieldSpan f;
    if (!field_of(w.b, w, written, tab, &f)) continue;
    const char* v = w.b.s + f.value;
    const intptr_t vn = f.end - f.value;
    bool match;
    if (options & kFindRecordId) {
      match = record_id_read(v, vn) == wanted;
    } else if (options & kFindInList) {
      match = in_list(w.b, f.value, f.end, value, wn);
    } else {
      match = same_bytes(v, vn, value, wn);
    }
    if (match) {
      *out = RecordSpan{w.pos, w.end - w.pos};
      return true;
    }
  }
  return false;
}

}  // namespace qx
