// Dialog templates built at run time: controls laid out one by one in dialog units, each bound
// to a field of a settings record, serialised into the platform's in-memory dialog template.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// Predefined window classes of dialog controls.
inline constexpr uint16_t kAtomButton = 0x80;
inline constexpr uint16_t kAtomEdit = 0x81;
inline constexpr uint16_t kAtomStatic = 0x82;
inline constexpr uint16_t kAtomComboBox = 0x85;

// Flag bits of a control.
inline constexpr uint8_t kControlComboBox = 0x01;
inline constexpr uint8_t kControlInverted = 0x02;  // check boxes: checked means the bits are clear
inline constexpr uint8_t kControlNumeric = 0x08;   // edits: full-width digits are read as ASCII
inline constexpr uint8_t kControlSpecial1 = 0x10;
inline constexpr uint8_t kControlSpecial2 = 0x20;
inline constexpr uint8_t kControlAutoId = 0x40;  // add_control: take the next automatic window id

// The identifier that asks for an automatic window id and binds nothing.
inline constexpr Id kAutoIdentifier = static_cast<Id>(-2);

// Window styles of the platform, as the template stores them.
inline constexpr uint32_t kStyleChild = 0x40000000;
inline constexpr uint32_t kStyleVisible = 0x10000000;
inline constexpr uint32_t kStyleTabStop = 0x00010000;
inline constexpr uint32_t kStyleBorder = 0x00800000;
inline constexpr uint32_t kStyleVScroll = 0x00200000;

struct DialogRect {
  int16_t x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogControl {
  DialogRect rect;         // dialog units, the template's x offset included
  uint32_t window_id = 0;  // the control identifier of the dialog
  uint32_t style = 0;
  uint16_t atom = 0;       // a predefined class, or 0 when class_name names it
  std::string class_name;  // up to 20 ASCII characters
  uint8_t flags = 0;
  std::string text;  // code page 932
  intptr_t value = 0;
  Id kind = 0;             // BUTTON, CHECK, EDIT, CHOICE ... (see add_control)
  Id field = 0;            // the bound field; 0 binds nothing
  Text* record = nullptr;  // its own settings record (borrowed); null: the dialog's
  uint32_t mask = 0;       // check boxes, radio buttons and choices: the field's bits
  Id history = 0;          // EDITH: the history list that fills its drop-down
  Text* list = nullptr;    // EDITCB: the lines of its drop-down (borrowed)
};

struct DialogColour {
  Id field;
  uint32_t rgb;
};

struct DialogTemplate;

// A caller's hook, given every message first: nonzero ends the handling (2: handled, result 0).
using DialogHook = intptr_t (*)(DialogTemplate* dialog, void* window, uint32_t message, uintptr_t wparam,
                                intptr_t lparam);

struct DialogTemplate {
  std::string caption;                 // code page 932
  std::deque<DialogControl> controls;  // a deque: records stay where they are as controls are added
  uint32_t next_id = 200;              // the next automatic window id
  int16_t height = 10;                 // of one line of controls
  int16_t framed_height = 12;          // of edit fields and combo boxes
  int16_t x_offset = 0;                // added to every control's x
  int16_t right = 0, bottom = 0;       // the controls' furthest edges: the template's size
  void* window = nullptr;              // the dialog once it exists
  Text* record = nullptr;              // the bound settings record (borrowed)
  std::vector<DialogColour> colours;   // COLOR fields while the dialog runs
  DialogHook hook = nullptr;
  uint8_t flags = 0;
};

// A new template, on the list of live templates; free_template takes it off and frees it.
DialogTemplate* new_template(const char* caption);
void free_template(DialogTemplate* dialog);
// The live template whose dialog is window, or null.
DialogTemplate* find_template(void* window);

// Appends a control of the kind:
//   BUTTON, OK, YES, NO, CANCEL, REFER (push buttons; OK and YES are the default button with
//   window id 1, NO has 7, CANCEL 2, with the labels "OK", "はい(&Y)", "いいえ(&N)", "キャンセル"
//   when text is null), CHECK, CHKINV (check boxes), RADIO, COLOR (a colour swatch button),
//   EDIT, EDITH, EDITCB, FONTH, FONTED (edit fields and editable combo boxes), FONT, FONTA,
//   CHOICE (drop-down lists; a CHOICE drops down 80 units), STATIC, TEXT and LIST (text views
//   of class TXVIEW showing the text whose handle is value).
// identifier is kept as the bound field; above 100 (every identifier of two or more letters),
// kAutoIdentifier, or with kControlAutoId the window id is the next automatic one, otherwise
// the identifier is the window id. Returns null for an unknown kind.
DialogControl* add_control(DialogTemplate* dialog, Id kind, const char* text, intptr_t value, Id identifier,
                           DialogRect rect, uint32_t extra_style = 0, uint8_t flags = 0);

// Row builders: a cursor of x and y in dialog units.
struct DialogCursor {
  int16_t x = 0, y = 0;
};

// A push button of width chars × 4 and the standard height; the cursor moves past it.
DialogControl* add_button(DialogTemplate* dialog, Id identifier, const char* label, int chars,
                          DialogCursor* at);
// A CHECK bound to the field identifier, sized like a button; the cursor moves past it.
DialogControl* add_check_box(DialogTemplate* dialog, Id identifier, const char* label, int chars,
                             DialogCursor* at);
// A STATIC label label_chars wide, then the field field_chars wide: EDITH when history is given,
// EDITCB when list is, else EDIT. With browse, the field is 3 characters narrower and followed
// by a 12-unit "..." button of kind REFER bound to the same field, carrying browse as its
// value. The cursor moves to the next row. Returns the field.
DialogControl* add_labelled_field(DialogTemplate* dialog, Id field, const char* label, int label_chars,
                                  int field_chars, Text* list, Id history, intptr_t browse, DialogCursor* at,
                                  uint8_t flags = 0);

// The control with the window id, or null.
DialogControl* find_control(DialogTemplate* dialog, uint32_t window_id);

// The colour of a COLOR field while the dialog runs (0 when unknown), and its change.
uint32_t dialog_colour(const DialogTemplate* dialog, Id field);
void set_dialog_colour(DialogTemplate* dialog, Id field, uint32_t rgb);

// Styles of the whole dialog.
inline constexpr uint32_t kDialogPopupStyle = 0x80000000 | 0x00C00000 | 0x00080000 | 0x80 | 0x40 | 0x800;
inline constexpr uint32_t kDialogPageStyle = kStyleChild | 0x08000000 | 0x00C00000 | 0x40;

// The platform's extended in-memory template (DLGTEMPLATEEX and its items): little-endian,
// items DWORD-aligned, strings UTF-16, predefined classes as atoms. The dialog is sized to
// its controls plus a margin; the font is "MS UI Gothic", 9 points.
std::vector<uint8_t> template_bytes(const DialogTemplate& dialog, uint32_t style);

}  // namespace qx
