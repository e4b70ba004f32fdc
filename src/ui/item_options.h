// The option list of an item line: its flag word, its stored state and its binding to a field
// of a settings text.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/text.h"
#include "ui/item_line.h"

namespace qx {

// Bits of an item's flag word (also the stored state number).
inline constexpr uint32_t kItemChecked = 0x01;  // checked, or the chosen radio button
inline constexpr uint32_t kItemDisabled = 0x02;
inline constexpr uint32_t kItemCheckBox = 0x10;
inline constexpr uint32_t kItemRadio = 0x20;
inline constexpr uint32_t kItemCaption = 0x40;
inline constexpr uint32_t kItemIcon = 0x80;
inline constexpr uint32_t kItemPattern = 0x100;
inline constexpr uint32_t kItemBitmap = 0x200;
inline constexpr uint32_t kItemLink = 0x400;
inline constexpr uint32_t kItemConfig = 0x10000;
inline constexpr uint32_t kItemCommand = 0x20000;
inline constexpr uint32_t kItemDefault = 0x40000000;  // the default button of a row

// A bound field: an integer header field of a text. Without a mask the whole value counts; a
// mask with its top bit set means the bits of its complement, with inverted sense.
struct ItemBinding {
  Text* text = nullptr;
  Id field = 0;
  bool whole_text = false;  // "mh=": looked up over the whole text, not its current record
  uint32_t mask = 0;
  bool bound() const { return text && field; }
};

struct ItemOptions {
  uint32_t flags = 0;  // from the keywords (and kItemCaption for captions)
  bool has_state = false;
  uint32_t state = 0;   // the leading number of the list
  ItemBinding binding;  // both "text=" and "id="/"mh=" are needed; a handle that is no live
                        // text leaves the item unbound
};

// Parses the option list of a line (none: flags only). Unknown keywords are ignored.
ItemOptions item_options(const ItemLine& line);

// The bound box's checked state: the field's value through the mask.
bool mask_checked(uint32_t value, uint32_t mask);
// The field's value after checking or clearing a box bound through the mask.
uint32_t mask_apply(uint32_t value, uint32_t mask, bool checked);

// Reads the bound field; 0 when the item is unbound or the field is missing.
uint32_t binding_value(const ItemBinding& b);
// Writes the bound field when its value changes; false when unbound or the write failed.
bool set_binding_value(const ItemBinding& b, uint32_t value);

}  // namespace qx
