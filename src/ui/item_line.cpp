// Line kinds, names and fields of item descriptions.
#include "ui/item_line.h"

#include <cstring>

#include "core/text.h"

namespace qx {

namespace {

// Letters and digits as the character-class table of core/text marks them.
bool is_alnum(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassAlnum) != 0;
}

// Only the first six characters of a name count: a longer name is the same item.
Id pack_name(const char* name, const char* end) {
  char buf[7];
  const size_t n = end - name < 6 ? static_cast<size_t>(end - name) : 6;
  std::memcpy(buf, name, n);
  buf[n] = 0;
  return pack_identifier(buf);
}

// Steps by whole characters, so a trail byte of a multibyte character is never taken for a TAB.
const char* next_tab(const char* p) {
  while (!is_line_end(*p) && *p != '\t') p += text_char_len(p);
  return p;
}

}  // namespace

ItemLine item_name(const char* line) {
  ItemLine r;
  if (!line) return r;
  if (*line == '.') {
    const char* p = line;
    while (*p == '.') ++p;
    r.dots = static_cast<int>(p - line);
    r.after_name = p;
    r.label = p;
    // Only a single dot followed by exactly "END" ends a group; "..END" is a group titled END.
    if (r.dots == 1 && std::strncmp(p, "END", 3) == 0 && is_line_end(p[3])) {
      r.kind = LineKind::kGroupEnd;
    } else {
      r.kind = r.dots == 1 ? LineKind::kSubGroup : LineKind::kGroup;
    }
    return r;
  }
  if (*line == '-') {
    r.kind =
        std::strncmp(line, "--sp", 4) == 0 && is_line_end(line[4]) ? LineKind::kSpacer : LineKind::kSeparator;
    return r;
  }
  if (!is_alnum(*line)) return r;
  const char* p = line;
  bool digits = true;
  // A name made only of digits is a caption. Example: "12\tName" gives number 12.
  while (is_alnum(*p)) {
    digits = digits && *p >= '0' && *p <= '9';
    ++p;
  }
  const char* after = p;
  if (*p == '(') {
    if (p[1] == '"') return r;
    r.options = p + 1;
    const char* q = r.options;
    while (!is_line_end(*q) && *q != ')') q += text_char_len(q);
    r.options_end = q;
    // An option list with no ")" runs to the line end, and the label search starts there.
    p = *q == ')' ? q + 1 : q;
  } else if (*p != ' ' && *p != '\t' && !is_line_end(*p)) {
    return r;
  }
  r.name = line;
  r.after_name = after;
  if (digits) {
    r.kind = LineKind::kCaption;
    for (const char* d = line; d < after; ++d) r.number = r.number * 10 + static_cast<uint32_t>(*d - '0');
  } else {
    r.kind = LineKind::kItem;
    r.id = pack_name(line, after);
  }
  p = next_tab(p);
  if (*p == '\t') r.label = p + 1;
  return r;
}

// Field 1 is the line itself. Example: in "A\tb\tstr", field 3 starts at "str" and field 4 is
// null.
const char* item_field(const char* line, int n) {
  if (!line || n < 1) return nullptr;
  const char* p = line;
  for (int i = 1; i < n; ++i) {
    p = next_tab(p);
    if (*p != '\t') return nullptr;
    ++p;
  }
  return p;
}

const char* field_end(const char* field) {
  return field ? next_tab(field) : nullptr;
}

// Returns -1 both with no LF and when the LF is the last byte. Example: "a\nb" from pos 0 gives 2.
intptr_t next_line(const char* s, intptr_t pos) {
  const char* lf = std::strchr(s + pos, '\n');
  return lf && lf[1] ? lf + 1 - s : -1;
}

// pos must be a line start. Example: in "a\nb\n", pos 2 steps back to the LF at 1 and then to 0.
intptr_t previous_line(const char* s, intptr_t pos) {
  if (pos <= 0) return -1;
  intptr_t p = pos - 1;  // the LF that ends the line before
  while (p > 0 && s[p - 1] != '\n') --p;
  return p;
}

}  // namespace qx
