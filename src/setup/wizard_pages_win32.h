// The six pages of the setup wizard as dialog templates: their titles, controls and the window
// ids of the controls the wizard handles itself (radio buttons, report views, folder buttons).
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"
#include "ui/dialog_template.h"

namespace qx {

enum WizardPageIndex {
  kWelcomePage,
  kKindPage,
  kFolderPage,
  kOverwritePage,
  kOptionsPage,
  kStartPage,
  kPageCount
};

struct WizardPage {
  DialogTemplate* dialog = nullptr;  // bound to the plan
  std::vector<uint8_t> bytes;        // the in-memory template the sheet creates the page from
  uint32_t radio1 = 0, radio2 = 0;   // welcome and kind pages
  uint32_t info = 0;                 // overwrite and start pages: the read-only report
  uint32_t refer = 0, hist = 0;      // folder page: browse and previous-folder buttons
};

// Lays out page index with its fields bound to plan. The caller frees it with free_wizard_page.
WizardPage build_wizard_page(int index, Text* plan);
void free_wizard_page(WizardPage* page);

}  // namespace qx
