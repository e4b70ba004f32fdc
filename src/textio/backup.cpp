// Making a backup of a text's file before it is overwritten, and keeping the number of dated
// backups in check.
#include "textio/backup.h"

#include <algorithm>
#include <vector>

#include "core/path.h"
#include "core/record.h"
#include "core/wide.h"
#include "os/files.h"
#include "textio/file_state.h"
#include "textio/textio_init.h"

namespace qx {

BackupSetting backup_setting() {
  BackupSetting setting;
  Text* record = textio_system_settings();
  if (!record) return setting;
  // Only the low four bits count, so higher bits of BACKUP never change the scheme.
  setting.value = record_get_int(record, QXID("BACKUP")) & 0xF;
  intptr_t n = 0;
  // When BAKDIR is absent the folder stays empty, which backup_path reads as the subfolder "bak".
  if (const char* folder = record_get_string(record, QXID("BAKDIR"), &n)) {
    setting.folder.assign(folder, static_cast<size_t>(n));
  }
  return setting;
}

int prune_dated_backups(const std::string& folder, const std::string& file_name, int keep) {
  // The dated names: the stem, "_2" and seven digits' places, "_", six places, anything (a
  // "~n"), the extension.
  const NameParts parts = split_extension(file_name);
  const std::u16string native_folder = resolve_path(folder.c_str());
  const std::u16string pattern = native_folder + internal_to_utf16(parts.stem.c_str()) +
                                 u"_2???????_??????*" + internal_to_utf16(parts.extension.c_str());
  std::vector<os::FileInfo> found;
  // A listing that fails counts as nothing found, so nothing is deleted.
  if (!os::list_files(pattern.c_str(), &found)) return 0;
  // Folders matching the pattern are dropped so that they neither count toward keep nor get
  // deleted.
  found.erase(
      std::remove_if(found.begin(), found.end(), [](const os::FileInfo& f) { return f.is_directory(); }),
      found.end());
  if (static_cast<int>(found.size()) <= keep) return 0;
  // Oldest write time first, ties broken by name, so the front of the list is what goes.
  std::sort(found.begin(), found.end(), [](const os::FileInfo& a, const os::FileInfo& b) {
    return a.write_time != b.write_time ? a.write_time < b.write_time : a.name < b.name;
  });
  int deleted = 0;
  // The first found.size() - keep entries are deleted: with 104 found and keep 101, indices 0 to
  // 2. A deletion that fails is not counted.
  for (size_t i = 0; i + static_cast<size_t>(keep) < found.size(); ++i) {
    if (os::delete_file((native_folder + found[i].name).c_str())) ++deleted;
  }
  return deleted;
}

int make_backup(Text* text) {
  if (!text || !text->file_name) return 0;
  const BackupSetting setting = backup_setting();
  const TextFileState* state = text_file_state(text, false);
  // Value 5 is the dated scheme, skipped for a text that is a segment of a larger file.
  if ((setting.value & 0xF) == 5 && state && state->segment) return 0;
  const std::string file = text->file_name;
  const std::u16string native = resolve_path(file.c_str());
  os::FileInfo info;
  if (!os::file_info(native.c_str(), &info) || info.is_directory()) return 0;
  // The write time the text recorded wins over the disk's, so the dated name follows the version
  // the text was loaded from.
  const uint64_t write_time = state && state->write_time ? state->write_time : info.write_time;
  const std::string backup = backup_path(file, setting, write_time);
  if (backup.empty()) return 0;
  return os::copy_file(native.c_str(), resolve_path(backup.c_str()).c_str(), true) ? 1 : 0;
}

}  // namespace qx
