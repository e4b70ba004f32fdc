// The folder of the previous installation, kept in the registry as "Software\QXSoftware\QXW2"
// value "folder", below the machine root for a standard installation, the user's otherwise.
#pragma once

#include "core/text.h"

namespace qx {

// Reads the value into the plan's HIST; false (HIST unchanged) when it is missing.
bool read_previous_folder(Text* plan);
// The folder page's button: reads HIST and, when it is not empty, makes it the installation
// folder (FOLDER its last component, DST the rest). True when the folder changed.
bool use_previous_folder(Text* plan);
// Stores DST, a backslash and FOLDER.
bool write_previous_folder(Text* plan);

}  // namespace qx
