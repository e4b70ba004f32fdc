// The installation's marker files: the settings file's fields after a plain and a repair
// installation, the administrator-test file, and the settings files of other profiles.
#include <gtest/gtest.h>

#include "core/record.h"
#include "setup/marker_files.h"
#include "setup/plan.h"
#include "setup/profile_markers.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// Builds a plan from raw "KEY: value\r\n" lines. The caller releases it.
Text* plan_of(const char* fields) {
  Text* plan = text_new();
  text_append(plan, fields);
  return plan;
}

TEST(SettingsFile, InstallationFieldsAreSetAndOthersStay) {
  struct Case {
    const char* name;
    const char* before;
    const char* plan;
    bool repair;
    const char* after;
  };
  // In a new file the fields come in the order SETUP, NEW, ICON, COMMON, CFGVER, SCHMAT. On an
  // overwrite, existing lines keep their place: SPEAK drops to 0 unless the plan asks for it, and
  // CFGVER 120 is rewritten to 100 in place.
  const Case cases[] = {
      {"new file", "", "ICON: QX Write 2\r\nCOMMON: 1\r\n", false,
       "SETUP: 1\r\nNEW: 0\r\nICON: QX Write 2\r\nCOMMON: 1\r\nCFGVER: 100\r\nSCHMAT: 0\r\n"},
      {"overwrite keeps the user's fields", "FONT: Mincho\r\nSPEAK: 1\r\nCFGVER: 100\r\nSCHMAT: 3\r\n",
       "ICON: Mine\r\nCOMMON: 0\r\n", false,
       "FONT: Mincho\r\nSPEAK: 0\r\nCFGVER: 100\r\nSCHMAT: 3\r\nSETUP: 1\r\nNEW: 0\r\nICON: Mine\r\nCOMMON: "
       "0\r\n"},
      {"speech asked for by the plan", "CFGVER: 120\r\n", "ICON: A\r\nSPEAK: 1\r\nCOMMON: 1\r\n", false,
       "CFGVER: 100\r\nSETUP: 1\r\nNEW: 0\r\nSPEAK: 1\r\nICON: A\r\nCOMMON: 1\r\n"},
      {"repair leaves only the written fields", "FONT: Mincho\r\nSPEAK: 1\r\nCFGVER: 100\r\nSETUP: 1\r\n",
       "ICON: A\r\nCOMMON: 1\r\n", true,
       "SETUP: 2\r\nNEW: 0\r\nICON: A\r\nCOMMON: 1\r\nCFGVER: 100\r\nSCHMAT: 0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so no settings file carries over between cases.
    TempFolder dir;
    const std::string path = dir.at("idsystem.sys");
    // An empty before string means no file exists beforehand.
    if (*c.before) write_file(path, c.before);
    Text* plan = plan_of(c.plan);
    ASSERT_TRUE(update_settings_file(path, plan, c.repair));
    EXPECT_EQ(read_file(path), c.after);
    text_release(plan);
  }
}

TEST(SettingsFile, AFileThatCannotBeReadIsNotReplaced) {
  TempFolder dir;
  const std::string path = dir.at("idsystem.sys");
  // Putting a folder at the file's path makes the read fail. update_settings_file then reports
  // failure instead of writing.
  ASSERT_TRUE(ensure_folder(path));  // a folder where the file belongs cannot be read as one
  Text* plan = plan_of("ICON: A\r\n");
  EXPECT_FALSE(update_settings_file(path, plan, false));
  text_release(plan);
}

TEST(AdminTestFile, HoldsItsTwoLines) {
  TempFolder dir;
  // The old contents are longer than the new ones. Matching exactly proves the file is fully
  // rewritten, with no leftover tail.
  write_file(dir.at("idtemp.sys"), "old contents that are longer than the new ones\r\n");
  ASSERT_TRUE(write_admin_test_file(dir.path()));
  EXPECT_EQ(read_file(dir.at("idtemp.sys")), "管理者権限調査用のファイル\r\n削除しないでください\r\n");
}

TEST(ProfileMarkers, EveryProfileWithASettingsFileIsUpdated) {
  TestMachine m;
  const std::string users = m.root.at("Users");
  // The paths are listed for every user name, whether or not the file exists; bob has none yet is
  // listed.
  EXPECT_EQ(profile_settings_files(m.context, {"alice", "bob"}),
            (std::vector<std::string>{
                join_path(users, "alice\\AppData\\Roaming\\QXSoftware\\QXW2com\\idsystem.sys"),
                join_path(users, "bob\\AppData\\Roaming\\QXSoftware\\QXW2com\\idsystem.sys"),
            }));
  const std::string alice = join_path(users, "alice\\AppData\\Roaming\\QXSoftware\\QXW2com\\idsystem.sys");
  write_file(alice, "FONT: Gothic\r\n");
  Text* plan = plan_of("ICON: QX Write 2\r\nCOMMON: 1\r\n");
  // update_profile_markers returns how many profile files it updated.
  EXPECT_EQ(update_profile_markers(plan, m.context), 1);  // bob has none: none is made
  EXPECT_EQ(
      read_file(alice),
      "FONT: Gothic\r\nSETUP: 1\r\nNEW: 0\r\nICON: QX Write 2\r\nCOMMON: 1\r\nCFGVER: 100\r\nSCHMAT: 0\r\n");
  EXPECT_FALSE(file_exists(join_path(users, "bob\\AppData\\Roaming\\QXSoftware\\QXW2com\\idsystem.sys")));

  // Application data outside the profile: no swapped paths at all.
  SetupContext odd = m.context;
  // Application data that is not under the profile folder gives no per-user paths.
  odd.app_data = m.root.at("Elsewhere\\bob\\Roaming");
  EXPECT_TRUE(profile_settings_files(odd, {"alice"}).empty());
  text_release(plan);
}

}  // namespace
}  // namespace qx::test
