// Extraction of the package archive into the installation folder: every entry to each of its
// destinations, with its time, echoed to the status log with how far the run has come.
#pragma once

#include <string>

#include "package/archive_view.h"

namespace qx {

// The files an installation from the archive writes; -1 when the archive cannot be installed
// (an entry whose name is not a plain file name, data that runs past the end, or bytes after
// the last entry), with the reason in *problem.
int count_installed_files(const ArchiveView& view, std::string* problem);

// Checks the archive, then writes every entry into folder (which exists). Each file goes
// through a temporary file beside it, so a failed write leaves the file that was there. A
// failed write marks the run failed and the walk goes on. False when the archive was refused
// (nothing written, the user told) or any write failed.
bool extract_archive(const ArchiveView& view, const std::string& folder);

}  // namespace qx
