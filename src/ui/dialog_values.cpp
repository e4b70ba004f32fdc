// Filling and reading back the bound controls of a dialog.
#include "ui/dialog_values.h"

#include "core/record.h"
#include "core/wide.h"
#include "ui/choice_list.h"

namespace qx {

namespace {

// A face shown in the font box for "no font given"; stored as nothing.
const char16_t kNoFace[] = u"（指定なし）";

// FONTH counts as an edit here, so both loops must first skip a FONTH that serves as the size box
// of a font box before treating it as a plain edit.
bool is_edit_like(Id kind) {
  return kind == QXID("EDIT") || kind == QXID("EDITH") || kind == QXID("EDITCB") || kind == QXID("FONTH") ||
         kind == QXID("FONTED");
}
bool is_font(Id kind) {
  return kind == QXID("FONT") || kind == QXID("FONTA");
}
bool is_check(Id kind) {
  return kind == QXID("CHECK") || kind == QXID("CHKINV") || kind == QXID("RADIO");
}

// Counts the zero bits below the lowest set bit, so a mask of 0x30 gives 4; a zero mask never
// enters the loop and gives 0.
int lowest_bit(uint32_t mask) {
  int n = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++n;
  }
  return n;
}

// The field's value seen through the mask, and a new value put into the mask's bits.
uint32_t through_mask(uint32_t value, uint32_t mask) {
  // For example, a value of 0x25 under the mask 0x30 reads as 2. A zero mask means the whole
  // value.
  return mask ? (value & mask) >> lowest_bit(mask) : value;
}
uint32_t into_mask(uint32_t field, uint32_t mask, uint32_t value) {
  // Only the mask's bits change, and bits of value that do not fit in the mask are dropped. For
  // example, field 0x0F, mask 0x30 and value 1 give 0x1F. A zero mask replaces the whole field.
  return mask ? (field & ~mask) | ((value << lowest_bit(mask)) & mask) : value;
}

std::string field_string(Text* record, Id field) {
  intptr_t n = 0;
  const char* s = record_get_string(record, field, &n);
  // The copy takes the length reported in n rather than stopping at a null; a null result reads as
  // the empty string.
  return s ? std::string(s, static_cast<size_t>(n)) : std::string();
}

uint32_t field_int(Text* record, Id field) {
  return static_cast<uint32_t>(record_get_int(record, field));
}

void store_string(Text* record, Id field, const std::string& value) {
  // Comparing first leaves the record untouched for an unchanged control, so an empty edit keeps a
  // missing field missing.
  if (field_string(record, field) != value) record_set_string(record, field, value.c_str());
}

// A missing field reads as 0 and as the empty string, so storing those leaves it missing.
void store_int(Text* record, Id field, uint32_t value) {
  if (field_int(record, field) != value) record_set_int(record, field, static_cast<int32_t>(value));
}

std::vector<std::u16string> lines_of(Text* list) {
  std::vector<std::u16string> lines;
  if (!list) return lines;
  const char* s = text_contents(list);
  // Lines end at CR, LF or CR LF. Empty lines between breaks are kept as empty entries, and a
  // final break adds no empty entry.
  while (*s) {
    const char* end = s;
    while (*end && *end != '\r' && *end != '\n') ++end;
    lines.push_back(internal_to_utf16(s, end - s));
    s = end;
    if (*s == '\r') ++s;
    if (*s == '\n') ++s;
  }
  return lines;
}

std::vector<std::u16string> labels_of(const std::vector<ChoiceEntry>& entries) {
  std::vector<std::u16string> labels;
  for (const ChoiceEntry& e : entries) labels.push_back(internal_to_utf16(e.label.c_str()));
  return labels;
}

// The size box that belongs to the font box at i: a FONTH directly after it.
DialogControl* size_box_of(DialogTemplate* dialog, size_t i) {
  if (i + 1 < dialog->controls.size() && dialog->controls[i + 1].kind == QXID("FONTH"))
    return &dialog->controls[i + 1];
  return nullptr;
}

int index_of(const std::vector<std::u16string>& list, const std::u16string& s) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == s) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::u16string normalise_numeric(std::u16string text) {
  for (char16_t& u : text) {
    // Full-width digits are contiguous in the same order as ASCII digits, so the offset from '０'
    // is the digit.
    if (u >= u'０' && u <= u'９') {
      u = static_cast<char16_t>(u'0' + (u - u'０'));
    } else if (u == u'。' || u == u'．') {
      u = u'.';
    } else if (u == u'ｃ' || u == u'Ｃ') {
      u = u'c';
    } else if (u == u'ｌ' || u == u'Ｌ') {
      u = u'l';
    }
  }
  return text;
}

void fill_controls(DialogTemplate* dialog, Text* record, ControlValues& controls) {
  if (!dialog) return;
  for (size_t i = 0; i < dialog->controls.size(); ++i) {
    DialogControl& c = dialog->controls[i];
    Text* r = c.record ? c.record : record;
    // A control without a field, or with neither its own record nor a given one, is left alone.
    if (!c.field || !r) continue;
    const uint32_t id = c.window_id;
    if (is_edit_like(c.kind)) {
      // Such a FONTH gets its value from the font box's field in the font branch below, not from
      // its own field.
      if (i > 0 && c.kind == QXID("FONTH") && is_font(dialog->controls[i - 1].kind)) continue;
      if (c.kind == QXID("EDITCB") && c.list) controls.set_entries(id, lines_of(c.list));
      controls.set_text(id, internal_to_utf16(field_string(r, c.field).c_str()));
    } else if (is_font(c.kind)) {
      const std::string value = field_string(r, c.field);
      const size_t comma = value.find(',');
      const std::vector<std::u16string> fonts = controls.font_names();
      controls.set_entries(id, fonts);
      // substr with npos keeps the whole string. "Face,12" selects "Face" and puts "12" in the
      // size box. A face that is not in the list selects entry 0.
      const int face = index_of(fonts, internal_to_utf16(value.substr(0, comma).c_str()));
      controls.select(id, face < 0 ? 0 : face);
      if (DialogControl* size = size_box_of(dialog, i)) {
        if (comma != std::string::npos) {
          controls.set_text(size->window_id, internal_to_utf16(value.c_str() + comma + 1));
        } else {
          controls.select(size->window_id, 0);
        }
      }
    } else if (is_check(c.kind)) {
      const bool set = through_mask(field_int(r, c.field), c.mask) != 0;
      // With field 0x25 and mask 0x30, the bits read 2, so the box is checked, or unchecked when
      // inverted.
      controls.set_checked(id, (c.flags & kControlInverted) ? !set : set);
    } else if (c.kind == QXID("COLOR")) {
      set_dialog_colour(dialog, c.field, field_int(r, c.field));
    } else if (c.kind == QXID("CHOICE")) {
      const std::vector<ChoiceEntry> entries = parse_choice_list(c.text.c_str());
      controls.set_entries(id, labels_of(entries));
      controls.select(id, choice_index(entries, through_mask(field_int(r, c.field), c.mask)));
    }
  }
}

void read_controls(DialogTemplate* dialog, Text* record, ControlValues& controls) {
  if (!dialog) return;
  for (size_t i = 0; i < dialog->controls.size(); ++i) {
    DialogControl& c = dialog->controls[i];
    Text* r = c.record ? c.record : record;
    if (!c.field || !r) continue;
    const uint32_t id = c.window_id;
    if (is_edit_like(c.kind)) {
      // Skipped for the same reason as in fill_controls: the font branch writes this size box into
      // the font box's field.
      if (i > 0 && c.kind == QXID("FONTH") && is_font(dialog->controls[i - 1].kind)) continue;
      std::u16string text = controls.text(id);
      if (c.flags & kControlNumeric) text = normalise_numeric(std::move(text));
      store_string(r, c.field, utf16_to_internal(text));
    } else if (is_font(c.kind)) {
      const std::vector<std::u16string> fonts = controls.font_names();
      const int sel = controls.selection(id);
      // A selection of -1 or past the end of the list gives an empty face.
      std::u16string face = sel >= 0 && static_cast<size_t>(sel) < fonts.size() ? fonts[sel] : u"";
      if (face == kNoFace) face.clear();
      std::string value = utf16_to_internal(face);
      if (DialogControl* size = size_box_of(dialog, i)) {
        const std::u16string points = controls.text(size->window_id);
        // A size is appended only when one was typed: "Face" and "10" give "Face,10", an empty
        // size gives just "Face", and no face with "10" gives ",10".
        if (!points.empty()) {
          value += ',';
          value += utf16_to_internal(points);
        }
      }
      store_string(r, c.field, value);
    } else if (is_check(c.kind)) {
      // The inequality flips the state for inverted controls.
      const bool checked = controls.checked(id) != ((c.flags & kControlInverted) != 0);
      const uint32_t old = field_int(r, c.field);
      store_int(r, c.field, into_mask(old, c.mask, checked ? 1 : 0));
    } else if (c.kind == QXID("COLOR")) {
      store_int(r, c.field, dialog_colour(dialog, c.field));
    } else if (c.kind == QXID("CHOICE")) {
      const std::vector<ChoiceEntry> entries = parse_choice_list(c.text.c_str());
      const int sel = controls.selection(id);
      // With nothing selected, the field keeps its value.
      if (sel < 0) continue;
      store_int(r, c.field, into_mask(field_int(r, c.field), c.mask, choice_value(entries, sel)));
    }
  }
}

}  // namespace qx
