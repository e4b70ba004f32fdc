// The installation proper. Files of an earlier installation that the archive does not hold stay;
// a repair differs only in the settings file, whose fields are reset.
#include "setup/execute_plan.h"

#include "core/ask.h"
#include "core/format.h"
#include "core/record.h"
#include "core/status.h"
#include "setup/extract.h"
#include "setup/marker_files.h"
#include "setup/plan.h"
#include "setup/previous_folder.h"
#include "setup/profile_markers.h"
#include "setup/registration.h"
#include "setup/setup_paths.h"
#include "setup/shortcuts.h"

namespace qx {
namespace {

// Folders that already exist pass. On failure the user gets an OK box naming the folder, with an
// empty message if formatting failed, and the caller stops.
bool make_folder(const std::string& folder) {
  if (ensure_folder(folder)) return true;
  Text* message = text_format("%sが作成できません", folder.c_str());
  ask_user(0, message ? text_contents(message) : "");
  text_release(message);
  return false;
}

}  // namespace

bool execute_plan(Text* plan, const ArchiveView& view, const SetupContext& context) {
  const std::string folder = installation_folder(plan);
  // An empty folder name fails without a message. The "sample" subfolder is made here, before
  // extraction, and only after its parent exists.
  if (folder.empty() || !make_folder(folder) || !make_folder(join_path(folder, "sample"))) return false;
  // A refused or partly failed extraction returns before every later step, so shortcuts, the
  // registry and the settings file stay as they were.
  if (!extract_archive(view, folder)) return false;

  const std::string editor = join_path(folder, kEditorProgram);
  apply_shortcuts(plan, editor, false, context);
  write_previous_folder(plan);
  const std::string settings = join_path(folder, kSettingsFile);
  // A nonzero RESCUE makes this a repair, so the settings record is cleared before the
  // installation fields are set; any other RESCUE keeps its fields.
  if (!update_settings_file(settings, plan, record_get_int(plan, QXID("RESCUE")) != 0)) {
    status_print("%s が作成できません。\n", settings.c_str());
    return false;
  }
  status_print("%s\n", settings.c_str());
  // The admin-test file is optional: if it fails, nothing is printed and the run still succeeds.
  if (write_admin_test_file(folder)) status_print("%s\n", join_path(folder, kAdminTestFile).c_str());
  // The results of registration and the profile update are ignored, so once the settings file is
  // written the result is always true.
  if (record_get_int(plan, QXID("REGEXE"))) register_application(editor);
  if (record_get_int(plan, QXID("COMMON"))) update_profile_markers(plan, context);
  return true;
}

}  // namespace qx
