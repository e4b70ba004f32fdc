// Settings files of the installation ("idsystem.sys"): header records read whole and written
// whole through a temporary file beside them, so a failed write leaves the old file.
#pragma once

#include <string>

#include "core/text.h"

namespace qx {

// A new text holding the file's bytes; null when the file is missing or cannot be read.
Text* load_record_file(const std::string& path);
// Writes the whole text to path, replacing the file only once the new bytes are all on disk.
bool save_record_file(Text* record, const std::string& path);

}  // namespace qx
