// The controls of a dialog window seen through ControlValues: what fill_controls and
// read_controls use on Windows.
#pragma once

#include "ui/control_values.h"

namespace qx {

class DialogControlValues : public ControlValues {
 public:
  explicit DialogControlValues(void* dialog_window) : dialog_(dialog_window) {}

  void set_text(uint32_t id, const std::u16string& text) override;
  std::u16string text(uint32_t id) override;
  void set_checked(uint32_t id, bool checked) override;
  bool checked(uint32_t id) override;
  void set_entries(uint32_t id, const std::vector<std::u16string>& entries) override;
  void select(uint32_t id, int index) override;
  int selection(uint32_t id) override;
  // "（指定なし）" first, then the face names of the installed fonts in alphabetical order
  // (vertical "@" faces left out); read once per object.
  std::vector<std::u16string> font_names() override;

 private:
  void* dialog_;
  std::vector<std::u16string> fonts_;
};

}  // namespace qx
