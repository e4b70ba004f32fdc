// The existing-installation report and the version warning of the overwrite page.
#include "setup/installed.h"

#include "core/ask.h"
#include "core/format.h"
#include "os/files.h"
#include "setup/plan.h"
#include "setup/setup_paths.h"

namespace qx {

// The editor counts as present only if its path exists and is not a directory; otherwise present
// stays false and write_time stays 0.
InstalledEditor find_installed_editor(const std::string& folder) {
  InstalledEditor e;
  os::FileInfo info;
  if (os::file_info(wide_path(join_path(folder, kEditorProgram)).c_str(), &info) && !info.is_directory()) {
    e.present = true;
    e.write_time = info.write_time;
  }
  return e;
}

Text* existing_installation_report(Text* plan, const InstalledEditor& installed) {
  Text* report = text_new();
  if (!report) return nullptr;
  text_print(report, "セットアップ先:\n  %s\n", installation_folder(plan).c_str());
  // With no editor, the report holds only the destination lines and no overwrite or repair advice.
  if (!installed.present) return report;
  text_print(report, "%sがすでにインストールされています。\n", "QX Writing Editor");
  text_print(report, "上書きセットアップを実行します。\n");
  text_print(report, "すべての設定をクリアして%sを修復するには、\n「修復インストール」をONにしてください。\n",
             kProductName2);
  return report;
}

// Both values are in 100-ns file-time units, so dividing by 10,000,000 gives whole seconds.
// Archive 25,000,000 and installed 29,999,999 are both second 2, which gives false; installed
// 30,000,000 is second 3, which gives true.
bool installed_is_newer(uint64_t archive_date, uint64_t installed_time) {
  constexpr uint64_t kSecond = 10000000;
  return archive_date != 0 && archive_date / kSecond < installed_time / kSecond;
}

// The warning is only an OK box: the report is still returned and the caller decides. The report
// is null when it could not be allocated.
Text* report_existing_installation(Text* plan, uint64_t archive_date) {
  const InstalledEditor installed = find_installed_editor(installation_folder(plan));
  Text* report = existing_installation_report(plan, installed);
  if (installed.present && installed_is_newer(archive_date, installed.write_time)) {
    ask_user(
        0,
        "セットアップ先のプログラムは、これからセットアップするプログラムよりも新しいバージョンです。\n"
        "セットアップをおこなうとバージョンが古くなりますので、セットアップをおこなわず「キャンセル」して"
        "ください。\n");
  }
  return report;
}

}  // namespace qx
