// Finding the package archive: the program's own resource 30030, or "_qxw2_.pak" beside it.
#pragma once

#include <string>

#include "package/archive_view.h"

namespace qx {

inline constexpr uint32_t kArchiveResourceId = 30030;
inline constexpr char16_t kArchiveFileName[] = u"_qxw2_.pak";

// The archive the program carries, set on the first call that finds a valid one and kept for
// the life of the process; null while there is none. The resource is used in place ("resource\n"
// goes to the status log when it is found); a file is read whole and kept. Call it on the
// user-interface thread.
const ArchiveView* open_package_archive();

// Reads an archive file whole into *image and sets *view on it; false (nothing kept) when the
// file cannot be read or is not a valid archive.
bool load_archive_file(const char16_t* path, std::string* image, ArchiveView* view);

}  // namespace qx
