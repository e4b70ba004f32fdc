// The two marker files of an installation: the settings file "idsystem.sys" (a header record)
// and the administrator-test file "idtemp.sys".
#pragma once

#include <string>

#include "core/text.h"

namespace qx {

inline constexpr char kAdminTestFile[] = "idtemp.sys";

// Sets the installation's fields in the record: SETUP (2 for a repair, whose record is cleared
// first, else 1), NEW 0, SPEAK (when the record had it or the plan's is nonzero), ICON, COMMON,
// CFGVER 100 and, when the stored CFGVER was below 100, SCHMAT 0. Other fields stay.
void set_installation_fields(Text* record, Text* plan, bool repair);

// Loads the settings file at path (a missing one starts empty), sets the installation's fields
// and writes it back through a temporary file. False when it cannot be written.
bool update_settings_file(const std::string& path, Text* plan, bool repair);

// Writes "idtemp.sys" into the folder with its two fixed lines.
bool write_admin_test_file(const std::string& folder);

}  // namespace qx
