// The walks over the carried archive that serve the setup window besides installing: the list
// of destinations, the release notes, the program's date and the images.
#pragma once

#include <cstdint>
#include <string>

#include "package/archive_view.h"

namespace qx {

// Prints "%s\n" to the status log for every place an entry would be installed to: folder (with
// its trailing separator, or empty), the entry's subfolder and its name. Entries whose names
// are not plain file names are left out, as the installer refuses them. Returns the lines.
int list_archive_destinations(const ArchiveView& view, const char* folder);

// The contents of the release notes "qxw2.txt"; false when the archive holds none.
bool archive_release_notes(const ArchiveView& view, std::string* notes);

// The DATE of "qxwrite.exe" as a UTC file time; 0 when the entry or its date is missing.
uint64_t archive_program_date(const ArchiveView& view);

// Writes every ".jpg" and ".png" entry to a temporary file named "….tmp" and the entry's
// extension, recorded as "name TAB path" in the list of temporary copies (core/temp_files.h),
// which the setup window reads and shut-down deletes. Returns the files written.
int write_archive_images(const ArchiveView& view);

}  // namespace qx
