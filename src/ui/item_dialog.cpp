// Laying out a dialog from an item description: one row per line, labelled fields sharing one
// label column, OK and Cancel at the bottom right.
#include "ui/item_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ui/item_line.h"
#include "ui/item_options.h"

namespace qx {
namespace {

// Sizes in dialog units: the margin at the left and above the first row, the gap between rows, the
// size of OK and Cancel, and the narrowest field allowed whatever field_width asks.
constexpr int16_t kMargin = 7;
constexpr int16_t kRowGap = 4;
constexpr int16_t kButtonWidth = 50;
constexpr int16_t kButtonHeight = 14;
constexpr int16_t kMinFieldWidth = 40;

// kNone marks a line that yields no control; rows_of drops such rows, so the layout loops never
// see them.
enum class RowKind { kNone, kLabel, kEdit, kChoice, kCheck };

struct Row {
  RowKind kind = RowKind::kNone;
  std::string label;
  std::string list;  // kChoice: the entries
  Id field = 0;
  ItemBinding binding;
};

// An empty string for a null field, so an item with no third field falls through to a STATIC label
// in row_of.
std::string field_text(const char* field) {
  return field ? std::string(field, field_end(field)) : std::string();
}

// Unlike field_text this keeps TABs and runs to the line end, so a group title is taken whole.
std::string line_text(const char* line) {
  const char* end = line;
  while (!is_line_end(*end)) ++end;
  return std::string(line, end);
}

// Half-width dialog units are about four per byte of code page 932; the '&' of an accelerator
// takes no room.
int16_t label_width(const std::string& label) {
  // Example: "&Name" has 5 bytes and one '&', giving (5 - 1) * 4 + 4 = 20 units.
  const auto amps = std::count(label.begin(), label.end(), '&');
  return static_cast<int16_t>((static_cast<int>(label.size()) - static_cast<int>(amps)) * 4 + 4);
}

// A check-box option wins over the third field. The prefix tests run with "choice" first, so
// "choice;str=LIST" becomes a list. Captions, separators, spacers, group ends and plain text give
// kNone, and so does a group line with an empty title.
Row row_of(const char* line) {
  Row row;
  const ItemLine item = item_name(line);
  switch (item.kind) {
    case LineKind::kGroup:
    case LineKind::kSubGroup:
      row.label = line_text(item.label);
      if (!row.label.empty()) row.kind = RowKind::kLabel;
      return row;
    case LineKind::kItem:
      break;
    default:
      return row;
  }
  row.label = field_text(item.label);
  row.field = item.id;
  const ItemOptions options = item_options(item);
  if (options.flags & kItemCheckBox) {
    row.kind = RowKind::kCheck;
    row.binding = options.binding;
    return row;
  }
  const std::string value = field_text(item_field(line, 3));
  // rfind(x, 0) == 0 is a prefix test. Example: "choice;str=A|B" gives the list "A|B", and a
  // choice with no "str=" gets an empty list.
  if (value.rfind("choice", 0) == 0) {
    const size_t list = value.find("str=");
    row.kind = RowKind::kChoice;
    row.list = list == std::string::npos ? std::string() : value.substr(list + 4);
  } else if (value.rfind("str", 0) == 0) {
    row.kind = RowKind::kEdit;
  } else {
    row.kind = RowKind::kLabel;
  }
  return row;
}

// A null or empty description gives no rows. After each line one CR and then one LF are skipped,
// so LF, CR LF and a lone CR all end a line.
std::vector<Row> rows_of(const char* description) {
  std::vector<Row> rows;
  for (const char* line = description; line && *line;) {
    Row row = row_of(line);
    if (row.kind != RowKind::kNone) rows.push_back(std::move(row));
    while (!is_line_end(*line)) ++line;
    if (*line == '\r') ++line;
    if (*line == '\n') ++line;
  }
  return rows;
}

// The binding's record, field and mask are copied only when bound; an unbound box keeps only its
// row.field identifier.
void add_check(DialogTemplate* d, const Row& row, DialogRect rect) {
  DialogControl* c = add_control(d, QXID("CHECK"), row.label.c_str(), 0, row.field, rect, 0, kControlAutoId);
  if (!c || !row.binding.bound()) return;
  c->record = row.binding.text;
  c->field = row.binding.field;
  c->mask = row.binding.mask;
  // Example: 0xFFFFFFFB becomes 0x00000004, and the box is flagged inverted.
  if (c->mask & 0x80000000u) {
    // A complemented mask: the box owns the other bits, checked when they are clear.
    c->mask = ~c->mask;
    c->flags |= kControlInverted;
  }
}

}  // namespace

// The width is the largest of four values: the label column plus the field, each heading label,
// each check label plus 14 units for the box, and the 104 units OK and Cancel need.
DialogTemplate* item_dialog_template(const char* title, const char* description, Text* record,
                                     int field_width) {
  DialogTemplate* d = new_template(title);
  if (!d) return nullptr;
  d->record = record;
  const std::vector<Row> rows = rows_of(description);
  // Only edit and list rows share the label column, so a long heading or check label never widens
  // it.
  int16_t labels = 0;
  for (const Row& row : rows) {
    if (row.kind == RowKind::kEdit || row.kind == RowKind::kChoice)
      labels = std::max(labels, label_width(row.label));
  }
  // Example: a field_width of 30 is raised to 40.
  const int16_t field = static_cast<int16_t>(std::max<int>(field_width, kMinFieldWidth));
  int16_t width = static_cast<int16_t>(labels + field);
  for (const Row& row : rows) {
    if (row.kind == RowKind::kLabel || row.kind == RowKind::kCheck) {
      width = std::max<int16_t>(
          width, static_cast<int16_t>(label_width(row.label) + (row.kind == RowKind::kCheck ? 14 : 0)));
    }
  }
  // 2 * 50 + 4 = 104, so the two buttons and the gap between them always fit.
  width = std::max<int16_t>(width, 2 * kButtonWidth + kRowGap);
  int16_t y = kMargin;
  for (const Row& row : rows) {
    switch (row.kind) {
      case RowKind::kLabel:
        add_control(d, QXID("STATIC"), row.label.c_str(), 0, kAutoIdentifier,
                    DialogRect{kMargin, y, width, d->height});
        y = static_cast<int16_t>(y + d->height + kRowGap);
        break;
      case RowKind::kCheck:
        add_check(d, row, DialogRect{kMargin, y, width, d->height});
        y = static_cast<int16_t>(y + d->height + kRowGap);
        break;
      case RowKind::kEdit:
      case RowKind::kChoice: {
        const bool choice = row.kind == RowKind::kChoice;
        // The label sits 2 units below the field's top.
        add_control(d, QXID("STATIC"), row.label.c_str(), 0, kAutoIdentifier,
                    DialogRect{kMargin, static_cast<int16_t>(y + 2), labels, d->height});
        const DialogRect at{static_cast<int16_t>(kMargin + labels), y, field, d->framed_height};
        add_control(d, choice ? QXID("CHOICE") : QXID("EDIT"), choice ? row.list.c_str() : nullptr, 0,
                    row.field, at, 0, kControlAutoId);
        y = static_cast<int16_t>(y + d->framed_height + kRowGap);
        break;
      }
      case RowKind::kNone:
        break;
    }
  }
  // With the gap already left after the last row, the buttons sit 8 units below it.
  y = static_cast<int16_t>(y + kRowGap);
  // Example: with width 104, right is 111, OK starts at 111 - 104 = 7 and Cancel at 111 - 50 = 61.
  const int16_t right = static_cast<int16_t>(kMargin + width);
  add_control(
      d, QXID("OK"), nullptr, 0, 0,
      DialogRect{static_cast<int16_t>(right - 2 * kButtonWidth - kRowGap), y, kButtonWidth, kButtonHeight});
  add_control(d, QXID("CANCEL"), nullptr, 0, 0,
              DialogRect{static_cast<int16_t>(right - kButtonWidth), y, kButtonWidth, kButtonHeight});
  return d;
}

}  // namespace qx
