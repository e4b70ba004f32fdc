// State numbers, bound check boxes and radio groups of item descriptions.
#include "ui/item_state.h"

#include <cstdio>

#include "ui/item_line.h"

namespace qx {

namespace {

struct Line {
  ItemLine line;
  ItemOptions options;
  bool is_item() const { return line.kind == LineKind::kItem || line.kind == LineKind::kCaption; }
  // A line is radio through the RB keyword or through kItemRadio in its stored state, so a state
  // written by choose_in_radio_group keeps it radio; captions never are.
  bool is_radio() const {
    return line.kind == LineKind::kItem &&
           ((options.flags & kItemRadio) || (options.has_state && (options.state & kItemRadio)));
  }
};

// The contents and the line at pos; false when pos is not the start of a line of the
// description.
bool line_at(Text* desc, intptr_t pos, const char** s, Line* out) {
  if (!desc || pos < 0 || pos >= text_length(desc)) return false;
  *s = text_contents(desc);
  // A position inside a line is rejected; only 0 or a byte after a newline starts a line.
  if (pos > 0 && (*s)[pos - 1] != '\n') return false;
  out->line = item_name(*s + pos);
  out->options = item_options(out->line);
  return true;
}

Line parse(const char* line) {
  Line l{item_name(line), {}};
  l.options = item_options(l.line);
  return l;
}

// The first line of the run of radio lines that holds pos.
intptr_t group_start(const char* s, intptr_t pos) {
  // Walks back while the line before is also radio, stopping at a non-radio line or where
  // previous_line gives a negative position.
  for (intptr_t prev; (prev = previous_line(s, pos)) >= 0 && parse(s + prev).is_radio();) pos = prev;
  return pos;
}

// The binding of the group starting at first: any of its lines may declare it.
ItemBinding group_binding(const char* s, intptr_t first) {
  // Scans forward through the consecutive radio lines; the first one with a complete binding wins.
  for (intptr_t p = first; p >= 0; p = next_line(s, p)) {
    const Line l = parse(s + p);
    if (!l.is_radio()) break;
    if (l.options.binding.bound()) return l.options.binding;
  }
  return {};
}

uint32_t computed_flags(const char* s, intptr_t pos, const Line& l) {
  uint32_t flags = l.options.flags;
  const ItemBinding& b = l.options.binding;
  // A bound check box takes kItemChecked from its field through the mask, whatever its CK keyword
  // says.
  if ((flags & kItemCheckBox) && b.bound()) {
    flags = mask_checked(binding_value(b), b.mask) ? flags | kItemChecked : flags & ~kItemChecked;
  } else if (l.is_radio()) {
    const ItemBinding gb = group_binding(s, group_start(s, pos));
    // A radio line is checked exactly when the group's field equals its identifier; in an unbound
    // group the keyword flags stand.
    if (gb.bound()) flags = binding_value(gb) == l.line.id ? flags | kItemChecked : flags & ~kItemChecked;
  }
  return flags;
}

bool insert_at(Text* desc, intptr_t pos, const char* bytes, intptr_t n) {
  // Succeeds only when all n bytes were inserted.
  return text_set_pos(desc, pos) && text_insert_bytes(desc, bytes, n) == n;
}

}  // namespace

uint32_t item_flags(Text* desc, intptr_t pos, uint32_t mode, ItemBinding* binding) {
  const char* s;
  Line l;
  // Lines that are neither item nor caption give 0 and leave binding untouched.
  if (!line_at(desc, pos, &s, &l) || !l.is_item()) return 0;
  if (binding) *binding = l.options.binding;
  // The mode sits in the low seven bits; kItemStore (0x80) lies above them.
  if ((mode & 0x7F) == kItemBinding) return l.options.binding.field;
  // A stored state replaces the keyword and binding logic completely.
  const uint32_t flags = l.options.has_state ? l.options.state : computed_flags(s, pos, l);
  if ((mode & 0x7F) == kItemWrite) {
    const ItemBinding& b = l.options.binding;
    // Only a bound check box is written, checked or cleared as its flags say.
    if ((flags & kItemCheckBox) && b.bound()) {
      set_binding_value(b, mask_apply(binding_value(b), b.mask, (flags & kItemChecked) != 0));
    }
  } else if ((mode & kItemStore) && !l.options.has_state) {
    set_item_state(desc, pos, flags);
  }
  return flags;
}

bool set_item_state(Text* desc, intptr_t pos, uint32_t state) {
  const char* s;
  Line l;
  if (!line_at(desc, pos, &s, &l) || !l.is_item()) return false;
  char num[16];
  // Ten digits at most, leaving room in num for the space appended below.
  const int n = std::snprintf(num, sizeof num, "%u", state);
  if (!l.line.options) {
    char list[20];
    const int m = std::snprintf(list, sizeof list, "(%u)", state);
    // With no list, "(state)" goes right after the name: state 33 gives "NAME(33)".
    return insert_at(desc, l.line.after_name - s, list, m);
  }
  const intptr_t list = l.line.options - s;
  if (l.options.has_state) {
    intptr_t digits = 0;
    while (l.line.options[digits] >= '0' && l.line.options[digits] <= '9') ++digits;
    // The old leading digits are deleted, then the new number goes in their place.
    if (!text_set_pos(desc, list) || text_delete(desc, digits) != digits) return false;
    return insert_at(desc, list, num, n);
  }
  // An empty list gets the number alone, without a trailing space.
  if (l.line.options == l.line.options_end) return insert_at(desc, list, num, n);
  // Otherwise a space separates the number from the words: "CB" becomes "17 CB".
  num[n] = ' ';
  return insert_at(desc, list, num, n + 1);
}

bool choose_in_radio_group(Text* desc, intptr_t pos) {
  const char* s;
  Line chosen;
  if (!line_at(desc, pos, &s, &chosen) || !chosen.is_radio()) return false;
  const intptr_t first = group_start(s, pos);
  const ItemBinding binding = group_binding(s, first);
  // The chosen line is known by its place in the group: rewriting the lines before it moves it.
  int chosen_index = 0;
  // Counts the radio lines from the group's first line up to pos.
  for (intptr_t p = first; p >= 0 && p != pos; p = next_line(s, p)) ++chosen_index;
  int index = 0;
  // Each edit lies at or after p, so p still starts its line, and next_line reads the refreshed s.
  for (intptr_t p = first; p >= 0; p = next_line(s, p), ++index) {
    const Line l = parse(s + p);
    if (!l.is_radio()) break;
    const bool is_chosen = index == chosen_index;
    // The current flags, stored or computed, so the chosen line keeps its other bits.
    const uint32_t flags = item_flags(desc, p, kItemRead);
    // The chosen line gains kItemRadio so its stored state keeps it radio without the RB keyword.
    const uint32_t wanted = is_chosen ? flags | kItemRadio | kItemChecked : flags & ~kItemChecked;
    // Lines whose flags do not change are left as they are, but the chosen line is always given a
    // stored state.
    if (wanted != flags || (is_chosen && !l.options.has_state)) {
      if (!set_item_state(desc, p, wanted)) return false;
      s = text_contents(desc);
    }
  }
  // The binding was read before the edits; an unbound group counts as success.
  return !binding.bound() || set_binding_value(binding, chosen.line.id);
}

intptr_t radio_group_checked_line(Text* desc, intptr_t pos) {
  const char* s;
  Line l;
  if (!line_at(desc, pos, &s, &l) || !l.is_radio()) return -1;
  // Lines are checked in group order, so the first checked line wins.
  for (intptr_t p = group_start(s, pos); p >= 0; p = next_line(s, p)) {
    if (!parse(s + p).is_radio()) break;
    if (item_flags(desc, p, kItemRead) & kItemChecked) return p;
  }
  return -1;
}

Id radio_group_value(Text* desc, intptr_t pos) {
  const intptr_t p = radio_group_checked_line(desc, pos);
  // No checked line gives 0.
  return p < 0 ? 0 : item_name(text_contents(desc) + p).id;
}

bool find_item_by_identifier(Text* desc, Id id, uint32_t request) {
  if (!desc || !id || !text_length(desc)) return false;
  bool found = false;
  const char* s = text_contents(desc);
  for (intptr_t p = 0; p >= 0; p = next_line(s, p)) {
    const Line l = parse(s + p);
    // Captions are skipped, and every line with the identifier is handled, not only the first.
    if (l.line.kind != LineKind::kItem || l.line.id != id) continue;
    found = true;
    const uint32_t flags = item_flags(desc, p, kItemRead);
    // Only the checked and disabled bits come from request; the others are kept, and the line
    // always ends up with a stored state.
    set_item_state(desc, p,
                   (flags & ~(kItemChecked | kItemDisabled)) | (request & (kItemChecked | kItemDisabled)));
    // The flags were read before the store; the write then uses the newly stored state.
    if ((flags & kItemCheckBox) && (request & kFindWriteCheckBoxes)) item_flags(desc, p, kItemWrite);
    // Radio lines are chosen only when request asks to choose and to check.
    if (l.is_radio() && (request & kFindChooseRadio) && (request & kItemChecked))
      choose_in_radio_group(desc, p);
    // Edits may have moved the contents, so s is fetched again.
    s = text_contents(desc);
  }
  return found;
}

intptr_t find_item_line(Text* desc, Id id) {
  if (!desc || !id || !text_length(desc)) return -1;
  const char* s = text_contents(desc);
  for (intptr_t p = 0; p >= 0; p = next_line(s, p)) {
    const ItemLine l = item_name(s + p);
    // Only the first line whose name matches is returned.
    if (l.kind == LineKind::kItem && l.id == id) return p;
  }
  return -1;
}

}  // namespace qx
