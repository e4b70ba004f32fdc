// The marker files written after the extraction.
#include "setup/marker_files.h"

#include "core/record.h"
#include "os/files.h"
#include "setup/plan.h"
#include "setup/record_file.h"
#include "setup/setup_paths.h"

namespace qx {

// A repair empties the record first, so only the fields set here remain; otherwise unrelated
// settings are kept.
void set_installation_fields(Text* record, Text* plan, bool repair) {
  if (repair) text_clear(record);
  record_set_int(record, QXID("SETUP"), repair ? 2 : 1);
  record_set_int(record, QXID("NEW"), 0);
  FieldValue speak;
  const int plan_speak = record_get_int(plan, QXID("SPEAK"));
  // The SPEAK lookup only tests whether the field exists. A fresh record with a plan SPEAK of 0
  // gets no SPEAK field at all.
  if (record_get_field(record, QXID("SPEAK"), kValueString, &speak) || plan_speak != 0)
    record_set_int(record, QXID("SPEAK"), plan_speak);
  record_set_string(record, QXID("ICON"), record_string(plan, QXID("ICON")).c_str());
  record_set_int(record, QXID("COMMON"), record_get_int(plan, QXID("COMMON")));
  // The stored version is read before it is overwritten with 100. A stored 99 resets SCHMAT to 0;
  // 100 or more leaves SCHMAT as it was.
  const int stored_version = record_get_int(record, QXID("CFGVER"));
  record_set_int(record, QXID("CFGVER"), 100);
  if (stored_version < 100) record_set_int(record, QXID("SCHMAT"), 0);
}

bool update_settings_file(const std::string& path, Text* plan, bool repair) {
  // A file that is there but cannot be read is not replaced by one that lost its settings.
  Text* record = load_record_file(path);
  if (!record && file_exists(path)) return false;
  if (!record) record = text_new();
  // This covers failing to allocate the empty record for a file that does not exist yet.
  if (!record) return false;
  set_installation_fields(record, plan, repair);
  const bool saved = save_record_file(record, path);
  text_release(record);
  return saved;
}

bool write_admin_test_file(const std::string& folder) {
  static constexpr char kContents[] = "管理者権限調査用のファイル\r\n削除しないでください\r\n";
  // sizeof minus 1 drops the terminating NUL, so the file holds only the two CRLF-ended lines.
  return os::write_whole_file(wide_path(join_path(folder, kAdminTestFile)).c_str(), kContents,
                              static_cast<intptr_t>(sizeof kContents - 1));
}

}  // namespace qx
