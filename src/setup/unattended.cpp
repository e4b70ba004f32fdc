// Unattended installation and uninstallation for scripted runs and tests.
#include "setup/unattended.h"

#include "core/ask.h"
#include "core/record.h"
#include "core/status.h"
#include "core/text.h"
#include "core/ui_thread.h"
#include "os/files.h"
#include "package/archive_open.h"
#include "setup/plan.h"
#include "setup/run_installation.h"
#include "setup/running_check.h"
#include "setup/setup_paths.h"
#include "setup/uninstall.h"

namespace qx {
namespace {

// Copies each message into the status log, then returns the default button for its flags. The
// context pointer is unused.
int answer_with_default(uint32_t flags, const char* message, void*) {
  status_print("%s\n", message);
  return ask_default_answer(flags);
}

}  // namespace

void answer_questions_unattended() {
  set_ask_handler(answer_with_default, nullptr);
}

bool write_status_log(const std::string& path) {
  // No path means no log is wanted, which counts as success.
  if (path.empty()) return true;
  // Pending lines are moved into the log only on the user-interface thread.
  if (is_ui_thread()) status_flush();
  Text* log = status_log();
  return os::write_whole_file(wide_path(path).c_str(), log ? text_contents(log) : "",
                              log ? text_length(log) : 0);
}

bool run_setup_unattended(const UnattendedSetup& options, const SetupContext& context) {
  answer_questions_unattended();
  Text* plan = new_setup_plan(options.user, context);
  bool ok = plan != nullptr;
  // A given folder is stored, and the defaults are then computed again so that values derived from
  // the folder follow it.
  if (ok && !options.folder.empty()) {
    // EXE keeps the folder through the defaults; DST and FOLDER name it for the registry.
    record_set_string(plan, QXID("EXE"), strip_separators(options.folder).c_str());
    set_installation_folder(plan, options.folder);
    compute_plan_defaults(plan, context);
  }
  // check_folder_rule runs first; if it fails, the running check is never reached. One round means
  // an open editor fails the run instead of looping on default answers.
  ok = ok && check_folder_rule(plan, context) && running_check(kSetupRunningTexts, options.self_window, 1);
  if (ok) {
    // A null archive from open_package_archive makes run_installation fail.
    const ArchiveView* archive = options.archive ? options.archive : open_package_archive();
    ok = run_installation(plan, archive, context, options.start_editor);
  }
  status_print(ok ? "セットアップ: 成功\n" : "セットアップ: 失敗\n");
  text_release(plan);
  // The log is written even after a failure. A log that cannot be written turns a successful run
  // into false.
  return write_status_log(options.log_path) && ok;
}

bool run_uninstall_unattended(const UnattendedUninstall& options, const SetupContext& context) {
  answer_questions_unattended();
  // Starts with an empty plan; uninstall fills in COMMON from the installation's settings.
  Text* plan = text_new();
  UninstallOptions how;
  how.confirm = false;
  // One round, so an open editor makes the uninstall fail instead of looping.
  how.running_check_rounds = 1;
  how.self_window = options.self_window;
  const bool ok = plan && uninstall(plan, context, how);
  status_print(ok ? "アンインストール: 成功\n" : "アンインストール: 失敗\n");
  text_release(plan);
  return write_status_log(options.log_path) && ok;
}

}  // namespace qx
