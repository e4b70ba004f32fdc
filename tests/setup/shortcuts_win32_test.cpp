// Real shortcut files made through the shell-link object, read back through it, and removed.
#include <gtest/gtest.h>

#include "core/record.h"
#include "os/shell_link.h"
#include "setup/plan.h"
#include "setup/shortcuts.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// For each kind, two links are made, in the kind's start menu and on the desktop, each named ICON
// plus ".lnk". Both are read back: target and icon are the editor, with icon index 0 and no
// arguments. Calling again with true removes both and still reports 2.
TEST(ShortcutsWin32, LinksNameTheInstalledEditorAndGoAgain) {
  TestMachine m;
  for (const bool common : {true, false}) {
    SCOPED_TRACE(common ? "standard" : "user-only");
    Text* plan = new_setup_plan(!common, m.context);
    const std::string editor = join_path(m.installed(), "qxwrite.exe");
    EXPECT_EQ(apply_shortcuts(plan, editor, false, m.context), 2);
    // The name comes from the plan's default, so it differs by kind; for user-only it carries
    // "(bob)".
    const std::string name = record_string(plan, QXID("ICON")) + ".lnk";
    const std::string menu = join_path(common ? m.context.common_start_menu : m.context.start_menu, name);
    const std::string desktop = join_path(m.context.desktop, name);
    for (const std::string& link : {menu, desktop}) {
      os::ShellLink read;
      ASSERT_TRUE(os::read_shell_link(wide_path(link).c_str(), &read)) << link;
      EXPECT_EQ(read.target, wide_path(editor));
      EXPECT_EQ(read.icon_path, wide_path(editor));
      EXPECT_EQ(read.icon_index, 0);
      EXPECT_EQ(read.arguments, u"");
    }
    EXPECT_EQ(apply_shortcuts(plan, editor, true, m.context), 2);
    EXPECT_FALSE(file_exists(menu));
    EXPECT_FALSE(file_exists(desktop));
    text_release(plan);
  }
}

TEST(ShortcutsWin32, OnlyTheAskedLinksAreMadeAndNamesStayInTheirFolders) {
  TestMachine m;
  Text* plan = new_setup_plan(true, m.context);  // user-only: the name carries the user's
  // With REGSM 0 only the desktop link is expected, so the count drops to 1.
  record_set_int(plan, QXID("REGSM"), 0);
  EXPECT_EQ(apply_shortcuts(plan, join_path(m.installed(), "qxwrite.exe"), false, m.context), 1);
  EXPECT_TRUE(file_exists(join_path(m.context.desktop, "QX Write 2 (bob).lnk")));
  EXPECT_FALSE(file_exists(join_path(m.context.start_menu, "QX Write 2 (bob).lnk")));

  // From Users\bob\Desktop, "..\..\outside" would resolve to Users\outside.lnk. No link is
  // expected to be made there, and the count is 0.
  record_set_string(plan, QXID("ICON"), "..\\..\\outside");
  record_set_int(plan, QXID("REGSM"), 1);
  EXPECT_EQ(apply_shortcuts(plan, join_path(m.installed(), "qxwrite.exe"), false, m.context), 0);
  EXPECT_FALSE(file_exists(m.root.at("Users\\outside.lnk")));
  text_release(plan);
}

}  // namespace
}  // namespace qx::test
