// The setup wizard: six property-sheet pages (welcome, kind, folder, overwrite, options, start)
// laid out at run time, their fields bound to the setup plan.
#pragma once

#include <cstdint>
#include <functional>

#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

struct WizardOptions {
  const SetupContext* context = nullptr;  // the folders the defaults and the folder rule use
  uint64_t archive_date = 0;              // the archive's "qxwrite.exe" date (0: none)
  std::function<void(void* sheet)> help;  // the Help button: shows the HLPSUP help text
};

// Runs the wizard modally over owner, reading and writing plan. True on Finish, false on
// Cancel or when the sheet could not be made.
bool run_setup_wizard(void* owner, Text* plan, const WizardOptions& options);

}  // namespace qx
