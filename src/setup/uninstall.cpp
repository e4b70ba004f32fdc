// The uninstall command and the deletion by pattern.
#include "setup/uninstall.h"

#include <vector>

#include "assoc/html_editor.h"
#include "core/ask.h"
#include "core/format.h"
#include "core/record.h"
#include "core/status.h"
#include "core/wide.h"
#include "os/files.h"
#include "package/entry_destination.h"
#include "package/entry_name.h"
#include "setup/plan.h"
#include "setup/record_file.h"
#include "setup/registration.h"
#include "setup/running_check.h"
#include "setup/setup_paths.h"
#include "setup/shortcuts.h"

namespace qx {

// Patterns are relative to the installation folder. Mode 0 deletes every match, while
// kDeleteSelective keeps unchanged sample files. A pattern ending in "\\*.*" also removes its
// subfolder afterwards. The patterns for textc's subfolders come before "textc\\*.*", so those
// subfolders are handled before textc itself.
const DeletePattern kUninstallPatterns[] = {
    // Program files.
    {"*.btn", 0},
    {"*.c", 0},
    {"*.h", 0},
    {"*.exe", 0},
    {"*.mnu", 0},
    {"*.ph", 0},
    {"*.jpg", 0},
    {"spell.dic", 0},
    {"readme.txt", 0},
    {"readme.txz", 0},
    {"qx6.txz", 0},
    {"textc.txz", 0},
    {"filer.txz", 0},
    {"editor.txz", 0},
    {"mailer.txz", 0},
    {"qx8.txt", 0},
    {"qx8.txt.pdf", 0},
    {"textc8.txt", 0},
    {"textc8.txt.pdf", 0},
    {"tfiler.txt.pdf", 0},
    {"dic*.ime", 0},
    {"*.idx", 0},
    {"qx7.txt", 0},
    {"filer7.txt", 0},
    {"textc7.txt", 0},
    {"sample.*", 0},
    {"roma.tsv", 0},
    {"webto.txt", 0},
    {"qxw.txt", 0},
    {"readqxw.txt", 0},
    {"logoqxw.png", 0},
    {"qxw2.txt", 0},
    {"cfgqxw.txt", 0},
    {"uninst.bat", 0},
    {"zdll.dll", 0},
    {"sample\\*.*", kDeleteSelective},
    // Settings and user data.
    {"*.hst", 0},
    {"*.cfg", 0},
    {"*.sys", 0},
    {"*.key", 0},
    {"*.lst", 0},
    {"*.log", 0},
    {"resume.tpj", 0},
    {"textc\\system\\*.*", 0},
    {"autosave.mbx\\*.*", 0},
    {"gene.mbx\\*.*", 0},
    {"textc\\sample\\*.*", kDeleteSelective},
    {"textc\\*.*", 0},
    {"cmd.txt", 0},
    {"cmdw.txt", 0},
    {"imgw\\*.png", 0},
    {"winapi.txt", 0},
    {"qxime.idx", 0},
    {"qxime.dic", 0},
    {"config.txt", 0},
};
const int kUninstallPatternCount = static_cast<int>(sizeof kUninstallPatterns / sizeof kUninstallPatterns[0]);

namespace {

// The Win32 attribute bit FILE_ATTRIBUTE_REPARSE_POINT.
constexpr uint32_t kAttrReparsePoint = 0x400;

// Keeps a file whose name does not end in ".txp" (compared case-folded) and that still carries the
// sample write time. Changed samples and .txp files are deleted.
bool keep_in_selective_mode(const os::FileInfo& file) {
  return !ends_with_folded(utf16_to_internal(file.name), ".txp") && file.write_time == kSampleFileTime;
}

}  // namespace

// Matching files are joined to the pattern's own folder (holder). Example: folder C:\QX with
// "sample\\*.*" gives holder C:\QX\sample. Each match there is deleted, and then C:\QX\sample is
// removed. "*.exe" removes no folder.
void delete_by_pattern(const std::string& folder, const char* pattern, unsigned mode) {
  const std::string full = join_path(folder, pattern);
  const std::string holder = parent_folder(full);
  std::vector<os::FileInfo> entries;
  os::list_files(wide_path(full).c_str(), &entries);
  for (const os::FileInfo& e : entries) {
    const std::string path = join_path(holder, utf16_to_internal(e.name));
    // No entry in kUninstallPatterns sets kDeleteDescend, so subfolders are not entered from
    // remove_installation.
    if (e.is_directory()) {
      // A link to another place is never followed: only the installation's own files go.
      if ((mode & kDeleteDescend) && !(e.attributes & kAttrReparsePoint)) delete_by_pattern(path, "*.*", 0);
      continue;
    }
    if ((mode & kDeleteSelective) && keep_in_selective_mode(e)) continue;
    status_print("del: %s\n", path.c_str());
    os::delete_file(wide_path(path).c_str());
  }
  // Stripping separators lets "*.*" directly under a folder given with a trailing separator still
  // equal holder, so the installation folder itself is not removed.
  if (last_component(full) == "*.*" && holder != strip_separators(folder)) {
    status_print("rmdir: %s\n", holder.c_str());
    os::remove_directory(wide_path(holder).c_str());
  }
}

// A folder counts as an installation only if the settings file exists in it.
bool is_installation_folder(const std::string& folder) {
  return file_exists(join_path(folder, kSettingsFile));
}

// Sets EXE to the program's folder and recomputes the defaults so that the plan describes this
// installation before the shortcuts are looked up. Then the links, the uninstall entry, the HTML
// editor setting and the files go, in that order.
void remove_installation(Text* plan, const SetupContext& context) {
  const std::string folder = program_folder_of(context);
  record_set_string(plan, QXID("EXE"), folder.c_str());
  compute_plan_defaults(plan, context);
  // context.program lies in the installation folder, so the links are resolved against that
  // folder.
  apply_shortcuts(plan, context.program, true, context);
  uninstall_entry(kUninstallName, std::string(), true);
  html_editor(HtmlEditorMode::kRemove, join_path(folder, "qxeditor.exe"));
  for (const DeletePattern& p : kUninstallPatterns) delete_by_pattern(folder, p.pattern, p.mode);
}

bool uninstall(Text* plan, const SetupContext& context, const UninstallOptions& options) {
  const std::string folder = program_folder_of(context);
  // The patterns delete by wild cards: run from anywhere but an installation, they would take
  // files that were never installed.
  Text* settings = load_record_file(join_path(folder, kSettingsFile));
  if (!settings) {
    Text* message = text_format(
        "%s\nには%sのインストール情報(%s)"
        "がありません。\nインストール先のフォルダではないため、アンインストール"
        "を中止します。\n",
        folder.c_str(), kProductName2, kSettingsFile);
    ask_user(0, message ? text_contents(message) : "");
    text_release(message);
    return false;
  }
  // The installed COMMON decides which start menu shortcut_files removes the link from.
  record_set_int(plan, QXID("COMMON"), record_get_int(settings, QXID("COMMON")));
  text_release(settings);
  if (options.confirm) {
    Text* question = text_format(
        "%sフォルダ\n    "
        "%s\n%sをアンインストールしますか？\n\nアンインストールの前に、起動中の%sをすべて終了してくだ"
        "さい。\n",
        "プログラム", folder.c_str(), kProductName2, kProductName2);
    // No is the default button, so accepting the default keeps the installation.
    const int answer = ask_user(1 | kAskNoIsDefault, question ? text_contents(question) : "");
    text_release(question);
    if (answer != kAskOk) return false;
  }
  // With rounds 0, the check keeps asking until the editor is closed or the user stops.
  if (!running_check(kUninstallRunningTexts, options.self_window, options.running_check_rounds)) return false;
  remove_installation(plan, context);
  // Reached only after remove_installation. Failures inside it are not reported here, so true is
  // still returned.
  ask_user(0, "アンインストールが完了しました");
  return true;
}

}  // namespace qx
