// Whole-file reads and replacing writes of settings records.
#include "setup/record_file.h"

#include "os/files.h"
#include "setup/setup_paths.h"

namespace qx {

// An empty path or an unreadable file gives null. An empty file gives an empty record, because the
// append is skipped. An append that returns 0 releases the record and gives null.
Text* load_record_file(const std::string& path) {
  std::string bytes;
  if (path.empty() || !os::read_whole_file(wide_path(path).c_str(), &bytes)) return nullptr;
  Text* record = text_new();
  if (!record) return nullptr;
  if (!bytes.empty() && text_append_bytes(record, bytes.data(), static_cast<intptr_t>(bytes.size())) == 0) {
    text_release(record);
    return nullptr;
  }
  return record;
}

bool save_record_file(Text* record, const std::string& path) {
  if (!record || path.empty()) return false;
  // A null record or an empty path gives false without touching the disk.
  return os::write_whole_file(wide_path(path).c_str(), text_contents(record), text_length(record));
}

}  // namespace qx
