// Finding the item of an accelerator key.
#include "ui/accelerator.h"

#include <cstring>

#include "ui/item_line.h"
#include "ui/item_state.h"

namespace qx {

namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
bool is_alnum(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassAlnum) != 0;
}

// The key text appended after BEL names Alt and the key: "Alt+Q".
bool key_text_has_alt_key(const char* label, char key) {
  const char* end = field_end(label);
  const char* bel = static_cast<const char*>(std::memchr(label, '\a', static_cast<size_t>(end - label)));
  if (!bel || end - bel < 6 || std::strncmp(bel + 1, "Alt+", 4) != 0) return false;
  return upper(bel[5]) == key && (bel + 6 == end || !is_alnum(bel[6]));
}

}  // namespace

bool label_has_accelerator(const char* label, char key) {
  key = upper(key);
  for (const char* p = label; !is_line_end(*p) && *p != '\t' && *p != '\a'; p += text_char_len(p)) {
    if (*p != '&') continue;
    if (p[1] == '&') {
      ++p;  // a literal "&"; the loop steps over the second one
      continue;
    }
    if (is_alnum(p[1]) && upper(p[1]) == key) return true;
  }
  return false;
}

intptr_t find_accelerator(Text* desc, char key, bool key_texts, LineVisible visible, void* context) {
  if (!desc || !is_alnum(key) || !text_length(desc)) return -1;
  key = upper(key);
  const char* s = text_contents(desc);
  for (intptr_t p = 0; p >= 0; p = next_line(s, p)) {
    const ItemLine line = item_name(s + p);
    const bool selectable = line.kind == LineKind::kItem || line.kind == LineKind::kCaption ||
                            line.kind == LineKind::kGroup || line.kind == LineKind::kSubGroup;
    if (!selectable || !line.label || (visible && !visible(p, context))) continue;
    if (!(key_texts ? key_text_has_alt_key(line.label, key) : label_has_accelerator(line.label, key)))
      continue;
    const bool item = line.kind == LineKind::kItem || line.kind == LineKind::kCaption;
    if (!item || !(item_flags(desc, p, kItemRead) & kItemDisabled)) return p;
    s = text_contents(desc);  // reading a bound field may have moved the gap of desc
  }
  return -1;
}

}  // namespace qx
