// Writing one archive entry to a file.
#pragma once

#include <cstdint>

#include "package/archive_entry.h"

namespace qx {

// Writes the entry's file bytes (entry_file_bytes) to path (internal encoding) through a
// temporary file and a rename, sets the file's last-write time unless file_time is 0, and
// echoes "%s\n" with the path to the status log. When the contents cannot be produced it fails
// without a message and the destination is left as it was; when the file cannot be written it
// shows "%s が作成できません。\n" (with a hint about PDF readers for ".pdf") and fails.
bool write_entry_to_file(const char* path, const ArchiveEntry& entry, uint64_t file_time);

}  // namespace qx
