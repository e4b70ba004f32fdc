// An earlier installation in the installation folder: whether the editor is there, the report
// the overwrite page shows, and the warning when the installed program is newer than ours.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"

namespace qx {

struct InstalledEditor {
  bool present = false;     // "qxwrite.exe" exists in the folder
  uint64_t write_time = 0;  // its last-write time (file time)
};

InstalledEditor find_installed_editor(const std::string& folder);

// The overwrite page's report for the plan's installation folder. The caller releases it.
Text* existing_installation_report(Text* plan, const InstalledEditor& installed);

// True when the installed program is newer than the archive's, both cut to whole seconds. An
// archive without a date (0) gives false: there is nothing to compare.
bool installed_is_newer(uint64_t archive_date, uint64_t installed_time);

// The report, then (OK box) the warning when the installed program is newer than the archive's
// "qxwrite.exe" dated archive_date. The caller releases the report.
Text* report_existing_installation(Text* plan, uint64_t archive_date);

}  // namespace qx
