// The setup run's installation step and what follows it.
#include "setup/run_installation.h"

#include "core/ask.h"
#include "core/format.h"
#include "core/record.h"
#include "os/process.h"
#include "setup/association_options.h"
#include "setup/execute_plan.h"
#include "setup/plan.h"
#include "setup/registration.h"
#include "setup/setup_paths.h"

namespace qx {
namespace {

// Shows the end-of-setup message with the product name filled in. For a common installation it is
// a notice (button set 0), its answer is ignored, and kAskOk is returned. For a user-only
// installation it is a question (button set 1), and the user's answer is returned, so only that
// user decides whether the editor starts.
int completion_message(bool common) {
  Text* message = text_format(common ? "標準（共用）でのセットアップを完了しました。\n\n%sを起動します。\n"
                                       "初回の起動は、およそ１分の時間がかかります。"
                                     : "セットアップを完了しました。\n\n%sを起動しますか？\n"
                                       "初回の起動は、およそ１分の時間がかかります。",
                              kProductName2);
  // If formatting fails, an empty message is shown rather than a null pointer being passed.
  const int answer = ask_user(common ? 0 : 1, message ? text_contents(message) : "");
  text_release(message);
  return common ? kAskOk : answer;
}

}  // namespace

bool run_installation(Text* plan, const ArchiveView* view, const SetupContext& context, bool start_editor) {
  // CANCEL is cleared first so that a value left over from earlier does not hide the failure
  // message. Only a 1 found after execute_plan counts as a cancel.
  record_set_int(plan, QXID("CANCEL"), 0);
  if (!view || !execute_plan(plan, *view, context)) {
    if (record_get_int(plan, QXID("CANCEL")) != 1) {
      ask_user(
          0,
          "セットアップに失敗しました。\nPDFのReaderを開いていた場合は閉じてから、再度セットアップを実行して"
          "くだ"
          "さい。\nその他の場合は、一度Windowsを終了して再起動してから、再度セットアップを実行してください");
    }
    return false;
  }
  const std::string folder = installation_folder(plan);
  const std::string editor = join_path(folder, kEditorProgram);
  // Associations name the editor inside the installation folder, not the running setup program.
  apply_association_options(plan, AssocTarget{editor, context.nt6});
  const int answer = completion_message(record_get_int(plan, QXID("COMMON")) != 0);
  // The uninstall entry is written whatever the user answered.
  uninstall_entry(kUninstallName, uninstall_command(folder), false);
  // A common installation or a yes from the user starts the editor, but only when start_editor
  // allows it.
  if (answer == kAskOk && start_editor) os::start_program(wide_path(editor).c_str());
  return true;
}

}  // namespace qx
