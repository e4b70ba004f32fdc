// An entry's file contents, decoded from its stored data.
#pragma once

#include <string>

#include "package/archive_entry.h"

namespace qx {

// The entry's file contents into *out (std::string keeps a NUL after them, so text entries can
// be used as C strings). Fails (empty *out) when the data runs past the archive's end, or when
// ARC is set and the data is not a sound compressed block that fits in SIZE bytes.
bool entry_contents(const ArchiveEntry& entry, std::string* out);

// The bytes a file extracted from the entry holds: the stored bytes of a dictionary entry
// (never compressed, whatever ARC says), the entry's contents otherwise.
bool entry_file_bytes(const ArchiveEntry& entry, std::string* out);

}  // namespace qx
