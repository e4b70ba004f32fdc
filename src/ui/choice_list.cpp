// Parsing choice lists.
#include "ui/choice_list.h"

#include <cstring>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

namespace {

// Tests a byte against the shared character classes; used only to find where a numeric or named
// key stops.
bool is_alnum(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassAlnum) != 0;
}

}  // namespace

// Entries split at every comma, stepping a whole character at a time; a trailing comma adds an
// empty last entry, and a null or empty list gives none. Example: "0:なし,細線" yields {keyed, 0,
// "なし"} and {unkeyed, "細線"}.
std::vector<ChoiceEntry> parse_choice_list(const char* list) {
  std::vector<ChoiceEntry> entries;
  if (!list || !*list) return entries;
  const char* p = list;
  for (;;) {
    const char* end = p;
    while (*end && *end != ',') end += text_char_len(end);
    ChoiceEntry e;
    const char* key_end = p;
    bool digits = true;
    while (key_end < end && is_alnum(*key_end)) {
      digits = digits && *key_end >= '0' && *key_end <= '9';
      ++key_end;
    }
    const char* label = p;
    // A key counts only when 1 to 6 alphanumerics run straight into a colon; "abcdefg:x" or ":x"
    // stays whole as the label. name is zero-filled so pack_identifier sees a terminated name.
    if (key_end < end && *key_end == ':' && key_end > p && key_end - p <= 6) {
      char name[8] = {};
      std::memcpy(name, p, static_cast<size_t>(key_end - p));
      e.keyed = true;
      // All decimal digits give a number ("007:" is 7); any letter ("2a:") makes it a packed name.
      if (digits) {
        for (const char* d = p; d < key_end; ++d) e.key = e.key * 10 + static_cast<uint32_t>(*d - '0');
      } else {
        e.key = pack_identifier(name);
      }
      label = key_end + 1;
    }
    e.label.assign(label, end);
    entries.push_back(std::move(e));
    if (!*end) break;
    p = end + 1;
  }
  return entries;
}

int choice_index(const std::vector<ChoiceEntry>& entries, uint32_t value) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].keyed && entries[i].key == value) return static_cast<int>(i);
  }
  // Falls back to value as an index; 5 against three entries selects 0.
  return value < entries.size() ? static_cast<int>(value) : 0;
}

uint32_t choice_value(const std::vector<ChoiceEntry>& entries, int index) {
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return 0;
  // An out-of-range index stores 0.
  return entries[index].keyed ? entries[index].key : static_cast<uint32_t>(index);
}

}  // namespace qx
