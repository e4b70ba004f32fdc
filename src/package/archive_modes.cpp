// Listing the carried archive, fetching single entries from it, and copying out its images.
#include "package/archive_modes.h"

#include <string>

#include "core/status.h"
#include "core/temp_files.h"
#include "package/archive_entry.h"
#include "package/entry_contents.h"
#include "package/entry_date.h"
#include "package/entry_destination.h"
#include "package/entry_name.h"

namespace qx {

// Each plain-named entry gives one line per destination that entry_destinations reports; entries
// whose names fail is_plain_file_name give none.
int list_archive_destinations(const ArchiveView& view, const char* folder) {
  int lines = 0;
  ArchiveEntry entry;
  for (EntryWalk walk(view); walk.next(&entry);) {
    if (!is_plain_file_name(entry.name)) continue;
    const std::string name(entry.name);
    // Room for two destinations; only the first n that entry_destinations reports are printed.
    EntryDestination destinations[2];
    const int n = entry_destinations(name, destinations);
    for (int i = 0; i < n; ++i) {
      // A null folder counts as empty, so the line is then the subfolder and name alone.
      const std::string path = std::string(folder ? folder : "") + destinations[i].subfolder + name;
      status_print("%s\n", path.c_str());
      ++lines;
    }
  }
  return lines;
}

bool archive_release_notes(const ArchiveView& view, std::string* notes) {
  ArchiveEntry entry;
  // Only the first entry named exactly "qxw2.txt" is read; false also when its contents cannot be
  // decoded.
  return find_entry(view, "qxw2.txt", &entry) && entry_contents(entry, notes);
}

uint64_t archive_program_date(const ArchiveView& view) {
  ArchiveEntry entry;
  // A missing entry gives 0, the same value that a missing or unreadable date gives.
  return find_entry(view, "qxwrite.exe", &entry) ? parse_entry_date(entry.date) : 0;
}

int write_archive_images(const ArchiveView& view) {
  int written = 0;
  ArchiveEntry entry;
  std::string contents;
  for (EntryWalk walk(view); walk.next(&entry);) {
    // Only plain file names ending in ".jpg" or ".png" are copied; any other entry is passed over.
    if (!is_plain_file_name(entry.name) ||
        !(ends_with_folded(entry.name, ".jpg") || ends_with_folded(entry.name, ".png")))
      continue;
    // An entry whose contents cannot be read is skipped and not counted.
    if (!entry_contents(entry, &contents)) continue;
    const std::string name(entry.name);
    Text* path = write_temp_copy(name.c_str(), contents.data(), static_cast<intptr_t>(contents.size()));
    if (!path) continue;
    // The path is released at once, and the count includes only copies that were actually written.
    text_release(path);
    ++written;
  }
  return written;
}

}  // namespace qx
