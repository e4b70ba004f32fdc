// The archive walk of the installation. The archive is checked whole before the first file is
// written, so that a damaged or hostile archive changes nothing in the folder.
#include "setup/extract.h"

#include "core/ask.h"
#include "core/format.h"
#include "core/status.h"
#include "package/archive_entry.h"
#include "package/entry_date.h"
#include "package/entry_destination.h"
#include "package/entry_file.h"
#include "package/entry_name.h"
#include "setup/setup_paths.h"

namespace qx {

int count_installed_files(const ArchiveView& view, std::string* problem) {
  int files = 0;
  ArchiveEntry entry;
  EntryWalk walk(view);
  while (walk.next(&entry)) {
    if (!is_plain_file_name(entry.name) || !entry.complete) {
      *problem = std::string(entry.name);
      return -1;
    }
    EntryDestination destinations[2];
    files += entry_destinations(entry.name, destinations);
  }
  if (!walk.at_clean_end()) {
    problem->clear();
    return -1;
  }
  return files;
}

bool extract_archive(const ArchiveView& view, const std::string& folder) {
  std::string problem;
  const int total = count_installed_files(view, &problem);
  if (total < 0) {
    Text* message = text_format("パッケージが壊れています。\n%s\n", problem.c_str());
    ask_user(0, message ? text_contents(message) : "");
    text_release(message);
    return false;
  }
  bool ok = true;
  int done = 0;
  ArchiveEntry entry;
  for (EntryWalk walk(view); walk.next(&entry);) {
    const std::string name(entry.name);
    EntryDestination destinations[2];
    const int n = entry_destinations(name, destinations);
    for (int i = 0; i < n; ++i) {
      const std::string subfolder = join_path(folder, destinations[i].subfolder);
      ensure_folder(subfolder);
      const std::string path = join_path(subfolder, name);
      // The entry writer echoes the path after this count, on the same line.
      status_print("%d/%d ", ++done, total);
      const uint64_t time = destinations[i].fixed_time ? kSampleFileTime : parse_entry_date(entry.date);
      if (!write_entry_to_file(path.c_str(), entry, time)) {
        status_print("%s: 失敗\n", path.c_str());
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace qx
