// Shortcut links in the start menu and on the desktop.
#include "setup/shortcuts.h"

#include <cstdlib>

#include "core/record.h"
#include "core/status.h"
#include "os/files.h"
#include "os/shell_link.h"
#include "package/entry_name.h"
#include "setup/plan.h"
#include "setup/setup_paths.h"

namespace qx {

// The only entry is the editor: no arguments, icon 0, and a desktop link asked for by REGDT. Its
// empty suffix leaves the link named by the plan's ICON alone.
const ShortcutEntry kShortcutTable[] = {
    {"", kEditorProgram, nullptr, "0", QXID("REGDT")},
};
const int kShortcutCount = static_cast<int>(sizeof kShortcutTable / sizeof kShortcutTable[0]);

ShortcutFiles shortcut_files(Text* plan, int i, const SetupContext& context) {
  const ShortcutEntry& entry = kShortcutTable[i];
  // Only entry 0 takes ICON into its name; any other entry would be named by its suffix alone.
  const std::string name = (i == 0 ? record_string(plan, QXID("ICON")) : std::string()) + entry.suffix;
  ShortcutFiles files;
  if (!is_plain_file_name(name)) return files;
  if (i == 0) {
    // COMMON chooses the all-users start menu; otherwise the user's own start menu is used.
    const std::string& menu =
        record_get_int(plan, QXID("COMMON")) ? context.common_start_menu : context.start_menu;
    if (!menu.empty()) files.start_menu = join_path(menu, name + ".lnk");
  }
  if (!context.desktop.empty()) files.desktop = join_path(context.desktop, name + ".lnk");
  return files;
}

int apply_shortcuts(Text* plan, const std::string& target, bool remove, const SetupContext& context) {
  // Links point into the folder of target. With an empty target they point into the running
  // program's folder.
  const std::string folder = target.empty() ? program_folder_of(context) : parent_folder(target);
  int done = 0;
  for (int i = 0; i < kShortcutCount; ++i) {
    const ShortcutEntry& entry = kShortcutTable[i];
    const ShortcutFiles files = shortcut_files(plan, i, context);
    // When removing, both links are attempted whatever the plan's keys say, so links made under
    // other choices also go.
    const bool start_menu = remove || record_get_int(plan, QXID("REGSM"));
    const bool desktop = remove || record_get_int(plan, entry.desktop_key);
    os::ShellLink link;
    link.target = wide_path(join_path(folder, entry.program));
    if (entry.arguments) link.arguments = wide_path(entry.arguments);
    link.icon_path = link.target;
    link.icon_index = std::atoi(entry.icon_index);
    // Pairs each wanted flag with its file. A path left empty by a missing folder or a rejected
    // name is skipped.
    for (const auto& [wanted, file] :
         {std::pair{start_menu, files.start_menu}, std::pair{desktop, files.desktop}}) {
      if (!wanted || file.empty()) continue;
      const std::u16string path = wide_path(file);
      const bool ok = remove ? os::delete_file(path.c_str()) : os::save_shell_link(path.c_str(), link);
      // Only successes count. Example: both links of entry 0 made gives 2.
      if (!ok) continue;
      if (!remove) status_print("%s\n", file.c_str());
      ++done;
    }
  }
  return done;
}

}  // namespace qx
