// The process-wide save seam.
#include "textio/save_ui.h"

namespace qx {

SaveUi& save_ui() {
  static SaveUi ui;
  return ui;
}

void save_status(const char* line) {
  const SaveUi& ui = save_ui();
  if (ui.status) ui.status(line, ui.context);
}

}  // namespace qx
