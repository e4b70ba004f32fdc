// The controls of a running dialog as the portable filling and reading code sees them: the
// Windows side implements this over the dialog's window (SetDlgItemTextW, BM_SETCHECK,
// CB_ADDSTRING, CB_SETCURSEL ...); tests implement it over plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx {

class ControlValues {
 public:
  virtual ~ControlValues() = default;
  // Window text of edits and editable combo boxes.
  virtual void set_text(uint32_t id, const std::u16string& text) = 0;
  virtual std::u16string text(uint32_t id) = 0;
  // Check boxes and radio buttons.
  virtual void set_checked(uint32_t id, bool checked) = 0;
  virtual bool checked(uint32_t id) = 0;
  // The entries of a combo box's list, replacing what it held; the selected entry (-1: none).
  virtual void set_entries(uint32_t id, const std::vector<std::u16string>& entries) = 0;
  virtual void select(uint32_t id, int index) = 0;
  virtual int selection(uint32_t id) = 0;
  // The face names of the installed fonts, in the order a font box lists them.
  virtual std::vector<std::u16string> font_names() = 0;
};

}  // namespace qx
