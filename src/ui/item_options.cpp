// Option lists of item lines and the bindings they declare.
#include "ui/item_options.h"

#include "core/record.h"

namespace qx {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal number of up to 64 bits (handles print in full on 64-bit systems); a leading minus
// sign negates it modulo the width.
uint64_t read_number(const char* p, const char* end) {
  // A minus sign counts only as the very first byte, and digits stop at the first non-digit, so
  // "12x" reads 12 and a span with no digits reads 0.
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  uint64_t v = 0;
  while (p < end && is_digit(*p)) v = v * 10 + static_cast<uint64_t>(*p++ - '0');
  // Negation is unsigned: "-1" gives 2^64 - 1, which the uint32_t casts of the callers keep as
  // 0xFFFFFFFF.
  return negative ? 0 - v : v;
}

// The handle printed by "%p", accepted only when it names a live text: the number may come
// from a file.
Text* live_text(uint64_t handle) {
  const void* p = reinterpret_cast<const void*>(static_cast<uintptr_t>(handle));
  // Zero is refused at once, and is_text is asked before the pointer is ever dereferenced.
  if (!handle || !is_text(p)) return nullptr;
  Text* t = static_cast<Text*>(const_cast<void*>(p));
  // A text whose refs count has dropped to zero is refused as well.
  return t->refs > 0 ? t : nullptr;
}

}  // namespace

ItemOptions item_options(const ItemLine& line) {
  ItemOptions o;
  // A caption gets kItemCaption even when its line carries no option list.
  if (line.kind == LineKind::kCaption) o.flags |= kItemCaption;
  if (!line.options) return o;
  // The list is the byte range from options to options_end, so every scan below is bounded by end.
  const char* p = line.options;
  const char* end = line.options_end;
  Text* text = nullptr;
  Id field = 0;
  bool first = true;
  while (p < end) {
    while (p < end && *p == ' ') ++p;
    const char* word = p;
    while (p < end && *p != ' ') ++p;
    // Only spaces were left, so there is no further word.
    if (word == p) break;
    const char* value = word;
    while (value < p && *value != '=') ++value;
    const bool has_value = value < p;
    // value now points just past the word's first '=', or at the word's end when it has none; for
    // "CK=0" it points at "0".
    if (has_value) ++value;
    // Only the first word may be the state number: the list "17 CB" gives state 17 (kItemChecked |
    // kItemCheckBox), and "CB" still sets kItemCheckBox in flags.
    if (first && is_digit(*word)) {
      o.has_state = true;
      o.state = static_cast<uint32_t>(read_number(word, p));
      first = false;
      continue;
    }
    first = false;
    // Words that match no case fall to default and change nothing.
    switch (pack_identifier(word)) {
      case QXID("B"):
        o.flags |= kItemDefault;
        break;
      case QXID("CB"):
        o.flags |= kItemCheckBox;
        break;
      case QXID("RB"):
        o.flags |= kItemRadio;
        break;
      case QXID("CK"):
        // A bare "CK" checks, "CK=0" leaves the item unchecked, and any other number checks.
        if (!has_value || read_number(value, p) != 0) o.flags |= kItemChecked;
        break;
      case QXID("ICON"):
        o.flags |= kItemIcon;
        break;
      case QXID("PTN"):
        o.flags |= kItemPattern;
        break;
      case QXID("BMP"):
        o.flags |= kItemBitmap;
        break;
      case QXID("LINK"):
        o.flags |= kItemLink;
        break;
      case QXID("CFG"):
        o.flags |= kItemConfig;
        break;
      case QXID("CMD"):
        o.flags |= kItemCommand;
        break;
      case QXID("TEXT"):
        // A later TEXT= replaces an earlier one, and a handle that is no live text sets text back
        // to null.
        if (has_value) text = live_text(read_number(value, p));
        break;
      case QXID("ID"):
      case QXID("MH"):
        if (has_value) {
          // The last ID= or MH= wins, and its keyword alone decides whole_text.
          field = pack_identifier(value);
          o.binding.whole_text = pack_identifier(word) == QXID("MH");
        }
        break;
      case QXID("MASK"):
        // "MASK=-1" yields 0xFFFFFFFF: top bit set, so its complement (no bits) is used with
        // inverted sense.
        if (has_value) o.binding.mask = static_cast<uint32_t>(read_number(value, p));
        break;
      default:
        break;
    }
  }
  // Text and field are set only as a pair, so bound() is false unless both were found; whole_text
  // and mask are kept either way.
  if (text && field) {
    o.binding.text = text;
    o.binding.field = field;
  }
  return o;
}

bool mask_checked(uint32_t value, uint32_t mask) {
  // Without a mask, any nonzero value counts as checked.
  if (!mask) return value != 0;
  // Mask 0xFFFFFFFE: the complement is bit 0, so the box is checked while bit 0 is clear.
  if (mask & 0x80000000u) return (value & ~mask) == 0;
  // Value 6 with mask 4 is checked; value 2 with mask 4 is not.
  return (value & mask) != 0;
}

uint32_t mask_apply(uint32_t value, uint32_t mask, bool checked) {
  // Without a mask the field becomes exactly 1 or 0, losing any other bits.
  if (!mask) return checked ? 1 : 0;
  // An inverted mask acts on its complement with the opposite sense, matching mask_checked: with
  // mask 0xFFFFFFFE, checking clears bit 0.
  if (mask & 0x80000000u) {
    mask = ~mask;
    checked = !checked;
  }
  // Value 2 with mask 4 becomes 6 when checked and stays 2 when cleared.
  return checked ? value | mask : value & ~mask;
}

uint32_t binding_value(const ItemBinding& b) {
  if (!b.bound()) return 0;
  // The field is read with kFieldBlock unless the binding was declared with MH=.
  return static_cast<uint32_t>(record_get_int(b.text, b.field, b.whole_text ? 0 : kFieldBlock));
}

bool set_binding_value(const ItemBinding& b, uint32_t value) {
  if (!b.bound()) return false;
  const uint32_t options = b.whole_text ? 0 : kFieldBlock;
  FieldValue old;
  // When the stored number already equals value, nothing is written and the call still succeeds.
  if (record_get_field(b.text, b.field, kValueInt | options, &old) &&
      static_cast<uint32_t>(old.number) == value) {
    return true;
  }
  // Values above 0x7FFFFFFF go in as negative int32_t with the same bits.
  return record_set_int(b.text, b.field, static_cast<int32_t>(value), options);
}

}  // namespace qx
