// Building dialog templates: control kinds, window ids, the template's size.
#include "ui/dialog_template.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace qx {

namespace {

// Button, edit, combo-box and static styles of the platform.
constexpr uint32_t kPushButton = 0x0;
constexpr uint32_t kDefPushButton = 0x1;
constexpr uint32_t kAutoCheckBox = 0x3;
constexpr uint32_t kAutoRadioButton = 0x9;
constexpr uint32_t kEditAutoHScroll = 0x80;
constexpr uint32_t kComboDropDown = 0x2;
constexpr uint32_t kComboDropDownList = 0x3;
constexpr uint32_t kComboAutoHScroll = 0x40;
// The height a drop-down combo box gets, covering its opened list.
constexpr int16_t kDropDownHeight = 80;

// Built on first use; holds the pointers new_template made until free_template takes each off.
std::vector<DialogTemplate*>& live_templates() {
  static std::vector<DialogTemplate*> list;
  return list;
}

// What a kind fixes for its control: class, base style, flags, fixed window id, default label.
struct KindShape {
  uint16_t atom;
  const char* class_name;
  uint32_t style;
  uint8_t flags;
  uint32_t window_id;  // fixed window id, or 0
  const char* label;   // when the caller gives none
};

// Push buttons and check boxes share the tab-stop base; combo kinds add a vertical scroll bar.
// False for an unknown kind, which makes add_control return null.
bool shape_of(Id kind, KindShape* s) {
  const uint32_t button = kStyleTabStop;
  const uint32_t combo = kStyleTabStop | kStyleVScroll;
  switch (kind) {
    case QXID("BUTTON"):
    case QXID("REFER"):
    case QXID("COLOR"):
      *s = {kAtomButton, nullptr, button | kPushButton, 0, 0, nullptr};
      return true;
    case QXID("OK"):
      *s = {kAtomButton, nullptr, button | kDefPushButton, 0, 1, "OK"};
      return true;
    case QXID("YES"):
      *s = {kAtomButton, nullptr, button | kDefPushButton, 0, 1, "はい(&Y)"};
      return true;
    case QXID("NO"):
      *s = {kAtomButton, nullptr, button | kPushButton, 0, 7, "いいえ(&N)"};
      return true;
    case QXID("CANCEL"):
      *s = {kAtomButton, nullptr, button | kPushButton, 0, 2, "キャンセル"};
      return true;
    case QXID("CHECK"):
      *s = {kAtomButton, nullptr, button | kAutoCheckBox, 0, 0, nullptr};
      return true;
    case QXID("CHKINV"):
      *s = {kAtomButton, nullptr, button | kAutoCheckBox, kControlInverted, 0, nullptr};
      return true;
    case QXID("RADIO"):
      *s = {kAtomButton, nullptr, button | kAutoRadioButton, 0, 0, nullptr};
      return true;
    case QXID("EDIT"):
      *s = {kAtomEdit, nullptr, kStyleBorder | kStyleTabStop | kEditAutoHScroll, 0, 0, nullptr};
      return true;
    case QXID("EDITH"):
    case QXID("EDITCB"):
    case QXID("FONTH"):
    case QXID("FONTED"):
      *s = {kAtomComboBox, nullptr, combo | kComboDropDown | kComboAutoHScroll, kControlComboBox, 0, nullptr};
      return true;
    case QXID("FONT"):
    case QXID("FONTA"):
    case QXID("CHOICE"):
      *s = {kAtomComboBox, nullptr, combo | kComboDropDownList, kControlComboBox, 0, nullptr};
      return true;
    case QXID("STATIC"):
      *s = {kAtomStatic, nullptr, 0, 0, 0, nullptr};
      return true;
    case QXID("TEXT"):
    case QXID("LIST"):
      *s = {0, "TXVIEW", kStyleBorder | kStyleVScroll | kStyleTabStop, 0, 0, nullptr};
      return true;
    default:
      return false;
  }
}

}  // namespace

DialogTemplate* new_template(const char* caption) {
  // On allocation failure this returns null instead of throwing.
  auto* t = new (std::nothrow) DialogTemplate;
  if (!t) return nullptr;
  if (caption) t->caption = caption;
  live_templates().push_back(t);
  return t;
}

void free_template(DialogTemplate* dialog) {
  auto& list = live_templates();
  // Removes every copy of the pointer before deleting it.
  list.erase(std::remove(list.begin(), list.end(), dialog), list.end());
  delete dialog;
}

// Linear search; a template matches only after its window field has been set.
DialogTemplate* find_template(void* window) {
  if (!window) return nullptr;
  for (DialogTemplate* t : live_templates()) {
    if (t->window == window) return t;
  }
  return nullptr;
}

DialogControl* add_control(DialogTemplate* dialog, Id kind, const char* text, intptr_t value, Id identifier,
                           DialogRect rect, uint32_t extra_style, uint8_t flags) {
  KindShape shape;
  if (!dialog || !shape_of(kind, &shape)) return nullptr;
  DialogControl c;
  c.kind = kind;
  c.rect = rect;
  // The x offset is applied here, so the stored rect and the right edge both include it.
  c.rect.x = static_cast<int16_t>(rect.x + dialog->x_offset);
  c.atom = shape.atom;
  if (shape.class_name) c.class_name = shape.class_name;
  c.style = kStyleChild | kStyleVisible | shape.style | extra_style;
  // kControlAutoId only steers the window id choice and is never stored on the control.
  c.flags = static_cast<uint8_t>((shape.flags | flags) & ~kControlAutoId);
  c.value = value;
  c.field = identifier == kAutoIdentifier ? 0 : identifier;
  // A kind's fixed id wins (OK is always 1), then an automatic id from next_id (200, 201, ...),
  // else the identifier itself: identifier 5 without kControlAutoId gets window id 5.
  if (shape.window_id) {
    c.window_id = shape.window_id;
  } else if (identifier > 100 || (flags & kControlAutoId)) {
    c.window_id = dialog->next_id++;
  } else {
    c.window_id = identifier;
  }
  // A CHOICE gets the drop-down height whatever rect.cy was given.
  if (kind == QXID("CHOICE")) c.rect.cy = kDropDownHeight;
  // Text views get value as a decimal string, so value 4660 becomes "4660".
  if (kind == QXID("TEXT") || kind == QXID("LIST")) {
    char handle[24];
    std::snprintf(handle, sizeof handle, "%ju", static_cast<uintmax_t>(static_cast<uintptr_t>(value)));
    c.text = handle;
  } else if (text) {
    c.text = text;
  } else if (shape.label) {
    c.text = shape.label;
  }
  // Combo boxes count only their closed height (y 30, height 10 gives bottom 42), so the 80-unit
  // drop-down does not enlarge the template. right and bottom only ever grow.
  const int bottom = (c.flags & kControlComboBox) ? c.rect.y + dialog->height + 2 : c.rect.y + c.rect.cy;
  dialog->right = static_cast<int16_t>(std::max<int>(dialog->right, c.rect.x + c.rect.cx));
  dialog->bottom = static_cast<int16_t>(std::max<int>(dialog->bottom, bottom));
  dialog->controls.push_back(std::move(c));
  // Points into the deque; later push_back calls do not move it.
  return &dialog->controls.back();
}

DialogControl* add_button(DialogTemplate* dialog, Id identifier, const char* label, int chars,
                          DialogCursor* at) {
  if (!dialog || !at) return nullptr;
  // chars × 4 units wide: 10 characters give 40 units.
  const DialogRect r{at->x, at->y, static_cast<int16_t>(chars * 4), dialog->height};
  DialogControl* c = add_control(dialog, QXID("BUTTON"), label, 0, identifier, r);
  at->x = static_cast<int16_t>(at->x + r.cx);
  return c;
}

DialogControl* add_check_box(DialogTemplate* dialog, Id identifier, const char* label, int chars,
                             DialogCursor* at) {
  if (!dialog || !at) return nullptr;
  const DialogRect r{at->x, at->y, static_cast<int16_t>(chars * 4), dialog->height};
  DialogControl* c = add_control(dialog, QXID("CHECK"), label, 0, identifier, r);
  at->x = static_cast<int16_t>(at->x + r.cx);
  return c;
}

DialogControl* add_labelled_field(DialogTemplate* dialog, Id field, const char* label, int label_chars,
                                  int field_chars, Text* list, Id history, intptr_t browse, DialogCursor* at,
                                  uint8_t flags) {
  if (!dialog || !at) return nullptr;
  const int16_t label_cx = static_cast<int16_t>(label_chars * 4);
  // The label sits two units lower, level with the text inside the framed field.
  add_control(dialog, QXID("STATIC"), label, 0, kAutoIdentifier,
              DialogRect{at->x, static_cast<int16_t>(at->y + 2), label_cx, dialog->height});
  // A history wins over a list when both are given.
  const Id kind = history ? QXID("EDITH") : list ? QXID("EDITCB") : QXID("EDIT");
  // browse takes 12 units, which the "..." button then fills: field_chars 20 gives a 68-unit field
  // plus a 12-unit button, 80 in all as without browse.
  int16_t field_cx = static_cast<int16_t>((browse ? field_chars - 3 : field_chars) * 4);
  // Combo kinds take the drop-down height; plain edits take the framed height.
  const int16_t cy = kind == QXID("EDIT") ? dialog->framed_height : kDropDownHeight;
  const int16_t x = static_cast<int16_t>(at->x + label_cx);
  DialogControl* c =
      add_control(dialog, kind, nullptr, 0, field, DialogRect{x, at->y, field_cx, cy}, 0, flags);
  if (c) {
    // add_control takes neither the list nor the history, so they are set on the returned field
    // afterwards.
    c->list = list;
    c->history = history;
  }
  if (browse) {
    // kControlAutoId gives the button its own window id while field still binds it to the same
    // field as the edit.
    add_control(dialog, QXID("REFER"), "...", browse, field,
                DialogRect{static_cast<int16_t>(x + field_cx), at->y, 12, dialog->framed_height}, 0,
                kControlAutoId);
  }
  // Next row: framed height plus a 2-unit gap, 14 with the defaults.
  at->y = static_cast<int16_t>(at->y + dialog->framed_height + 2);
  return c;
}

DialogControl* find_control(DialogTemplate* dialog, uint32_t window_id) {
  if (!dialog) return nullptr;
  for (DialogControl& c : dialog->controls) {
    if (c.window_id == window_id) return &c;
  }
  return nullptr;
}

uint32_t dialog_colour(const DialogTemplate* dialog, Id field) {
  if (!dialog) return 0;
  for (const DialogColour& c : dialog->colours) {
    // A stored 0 reads the same as an unknown field.
    if (c.field == field) return c.rgb;
  }
  return 0;
}

void set_dialog_colour(DialogTemplate* dialog, Id field, uint32_t rgb) {
  if (!dialog) return;
  for (DialogColour& c : dialog->colours) {
    if (c.field == field) {
      c.rgb = rgb;
      return;
    }
  }
  // Adds an entry only for a new field; an existing field's colour is overwritten.
  dialog->colours.push_back(DialogColour{field, rgb});
}

}  // namespace qx
