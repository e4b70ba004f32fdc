// The folders that paths are resolved against: the program folder, the user configuration
// folder and the special folders named by identifiers.
#pragma once

#include <string>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// A new text holding the running program's full path; the base against which relative names
// resolve. Computed once.
Text* program_folder();

// A new text for CD, QX, STD, TEXT, USER, DESK, MYDOC, APDAT, APDATC, PFILES, STARTP, STARTC or
// LOGIN (the login name); null for any other identifier or a folder the system does not have.
// QX and USER end in a separator.
Text* special_folder(Id id);

// The record whose FOLDER field names the standard folder (STD) and the text folder (TEXT).
// Start-up sets it; the record is borrowed and must outlive its use here.
void set_system_settings(Text* record);

// Decides the user configuration folder: the application-data folder's "QXSoftware\QXW2com"
// (levels created) when the program lies inside the program-files folder, else the program
// folder. Done on first use; start-up (and tests) may call it again to decide anew.
void folders_init();
// The user configuration folder with a trailing separator, and whether it is the per-user one.
std::string user_config_folder();
bool user_config_is_per_user();

// True when path lies in folder or is folder itself, without regard to ASCII case and at a
// separator boundary ("C:\Program Files (x86)" does not lie in "C:\Program Files").
bool path_is_inside(const std::u16string& path, const std::u16string& folder);

}  // namespace qx
