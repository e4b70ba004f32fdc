// Reading attribute lists into records. The source is one line; every scan stops at its end,
// and a quote that is never closed takes the rest of the line.
#include "core/attributes.h"
#include "core/record_scan.h"

namespace qx {
using namespace record_impl;

namespace {

struct Span {
  intptr_t from, to;
};

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

Span trimmed(const char* p, Span s) {
  while (s.from < s.to && is_blank(p[s.from])) ++s.from;
  while (s.to > s.from && is_blank(p[s.to - 1])) --s.to;
  return s;
}

// True when a value begins at i in quoted form: a quote, or digits directly followed by '"'.
bool starts_quoted(const char* p, intptr_t i, intptr_t end) {
  if (i < end && (p[i] == '"' || p[i] == '\'')) return true;
  intptr_t j = i;
  while (j < end && is_digit(p[j])) ++j;
  return j > i && j < end && p[j] == '"';
}

// Reads a value at *i: quoted with " or ', N"..." ending at the (N+1)-th double quote, or bare
// up to a stop character. *i ends after the value (and its closing quote).
Span read_value(const char* p, intptr_t* i, intptr_t end, char stop) {
  intptr_t k = *i;
  if (k < end && is_digit(p[k]) && starts_quoted(p, k, end)) {
    intptr_t quotes = 0;
    while (is_digit(p[k])) {
      quotes = quotes * 10 + (p[k++] - '0');
      if (quotes > end) quotes = end;  // more than the line can hold: to its end
    }
    const intptr_t from = ++k;
    for (intptr_t seen = 0; k < end; ++k) {
      if (p[k] == '"' && seen++ == quotes) break;
    }
    *i = k < end ? k + 1 : end;
    return Span{from, k};
  }
  if (k < end && (p[k] == '"' || p[k] == '\'')) {
    const char quote = p[k++];
    const intptr_t from = k;
    while (k < end && p[k] != quote) ++k;
    *i = k < end ? k + 1 : end;
    return Span{from, k};
  }
  const intptr_t from = k;
  while (k < end && p[k] != stop && !(stop == ' ' && p[k] == '\t')) ++k;
  *i = k;
  return Span{from, k};
}

// Writes the item as a field line. A name that no field line can hold is dropped with its
// item: one with a TAB (it ends names in TAB-separated records and separates name and value in
// others), with a colon followed by a blank (where a reader takes the name to end), or one that
// begins with the backspace of a record list's separator line.
bool add(Text* out, const char* p, Span name, Span value, bool tab) {
  if (name.to > name.from && p[name.from] == kSeparator[0]) return true;
  for (intptr_t i = name.from; i < name.to; ++i) {
    if (p[i] == '\t' || (p[i] == ':' && i + 1 < name.to && p[i + 1] == ' ')) return true;
  }
  return append_field_line(out, p + name.from, name.to - name.from, true, tab, p + value.from,
                           value.to - value.from);
}

// name=value items separated by blanks; a bare word is a name with an empty value.
bool read_blank_items(Text* out, const char* p, intptr_t end, bool tab) {
  for (intptr_t i = 0; i < end;) {
    while (i < end && is_blank(p[i])) ++i;
    if (i == end) break;
    const intptr_t from = i;
    while (i < end && !is_blank(p[i]) && p[i] != '=') ++i;
    const Span name{from, i};
    Span value{i, i};
    if (i < end && p[i] == '=') {
      ++i;
      value = read_value(p, &i, end, ' ');
    }
    if (!add(out, p, name, value, tab)) return false;
  }
  return true;
}

// Parameters separated by ';': name=value, or the unnamed primary value.
bool read_parameters(Text* out, const char* p, intptr_t end, bool tab) {
  for (intptr_t i = 0; i < end;) {
    while (i < end && (is_blank(p[i]) || p[i] == ';')) ++i;
    if (i == end) break;
    intptr_t eq = i;
    if (!starts_quoted(p, i, end)) {
      while (eq < end && p[eq] != ';' && p[eq] != '=') ++eq;
    }
    Span name{i, i};
    if (eq < end && p[eq] == '=') {
      name = trimmed(p, Span{i, eq});
      i = eq + 1;
      while (i < end && is_blank(p[i])) ++i;
    }
    const bool quoted = starts_quoted(p, i, end);
    Span value = read_value(p, &i, end, ';');
    if (!quoted) value = trimmed(p, value);
    while (i < end && p[i] != ';') ++i;  // anything after a closing quote up to the next ';'
    if (!add(out, p, name, value, tab)) return false;
  }
  return true;
}

// "name: value" items separated by TABs.
bool read_line_items(Text* out, const char* p, intptr_t end, bool tab) {
  for (intptr_t i = 0; i < end;) {
    intptr_t item_end = i;
    while (item_end < end && p[item_end] != '\t') ++item_end;
    intptr_t colon = i;
    while (colon < item_end && p[colon] != ':') ++colon;
    const Span item = trimmed(p, Span{i, item_end});
    if (item.to > item.from) {
      const bool named = colon < item_end;
      const Span name = named ? trimmed(p, Span{i, colon}) : item;
      const Span value = named ? trimmed(p, Span{colon + 1, item_end}) : Span{item_end, item_end};
      if (!add(out, p, name, value, tab)) return false;
    }
    i = item_end + 1;
  }
  return true;
}

}  // namespace

Text* attributes_to_record(TextArg source, uint32_t options) {
  intptr_t n = 0;
  const char* p = text_line(source, &n);
  if (!p) n = 0;
  // One line only: a line end inside a plain string must not start a field of its own.
  intptr_t end = 0;
  while (end < n && p[end] != '\r' && p[end] != '\n') ++end;
  Text* out = text_new();
  if (!out) return nullptr;
  const bool tab = options & kAttrTab;
  if (tab) out->flags |= kTextTabFields;
  bool ok = true;
  if (options & kAttrParameters) {
    ok = read_parameters(out, p, end, tab);
  } else if (options & kAttrLines) {
    ok = read_line_items(out, p, end, tab);
  } else {
    ok = read_blank_items(out, p, end, tab);
  }
  if (!ok) {
    text_release(out);
    return nullptr;
  }
  text_rewind(out);
  return out;
}

}  // namespace qx
