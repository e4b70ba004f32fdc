// The setup plan: its defaults on a test machine, the installation folder it names and the
// folder rule.
#include "setup/plan.h"

#include <gtest/gtest.h>

#include "core/record.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// Each case builds a fresh machine, optionally puts a settings file and an editor into the default
// folder, and then checks every value new_setup_plan fills in. In "earlier with its name",
// idsystem.sys supplies ICON "My QX" and SPEAK 1, and the existing qxwrite.exe turns REGSM to 0. A
// new installation instead gets the kind's default name and REGSM 1.
TEST(PlanDefaults, FollowTheKindAndAnEarlierInstallation) {
  struct Case {
    const char* name;
    bool common;
    const char* settings;  // idsystem.sys in the default folder; null: none
    // Whether a qxwrite.exe is put into the folder before the plan is made.
    bool editor_there;
    const char* dst;  // below the test machine's root
    const char* icon;
    // The expected SPEAK and REGSM values; REGSM is expected to be 0 in both earlier-installation
    // cases and 1 in both new ones.
    int speak, regsm;
  };
  const Case cases[] = {
      {"new standard", true, nullptr, false, "Program Files", "QX Write 2", 0, 1},
      {"new user-only", false, nullptr, false, "Users\\bob\\AppData\\Roaming\\QXSoftware", "QX Write 2 (bob)",
       0, 1},
      {"earlier with its name", true, "ICON: My QX\r\nSPEAK: 1\r\n", true, "Program Files", "My QX", 1, 0},
      {"earlier without a name", true, "SETUP: 1\r\n", true, "Program Files", "QX Write 2", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new machine per case, so the files one case writes are gone before the next case begins.
    TestMachine m;
    const std::string dst = m.root.at(c.dst);
    const std::string folder = join_path(dst, "QX WRITE 2");
    // Both files must exist before new_setup_plan runs, because the defaults checked below are
    // read straight after it.
    if (c.settings) write_file(join_path(folder, "idsystem.sys"), c.settings);
    if (c.editor_there) write_file(join_path(folder, "qxwrite.exe"), "MZ");
    // new_setup_plan takes the user-only flag, the opposite of common, while COMMON is still
    // expected to be 1 for a standard plan.
    Text* plan = new_setup_plan(!c.common, m.context);
    EXPECT_EQ(record_string(plan, QXID("DST")), dst);
    EXPECT_EQ(record_string(plan, QXID("FOLDER")), "QX WRITE 2");
    // The installation folder is expected to be DST and FOLDER joined: "<dst>\QX WRITE 2".
    EXPECT_EQ(installation_folder(plan), folder);
    EXPECT_EQ(record_string(plan, QXID("ICON")), c.icon);
    EXPECT_EQ(record_get_int(plan, QXID("SPEAK")), c.speak);
    EXPECT_EQ(record_get_int(plan, QXID("REGSM")), c.regsm);
    EXPECT_EQ(record_get_int(plan, QXID("REGDT")), 1);
    EXPECT_EQ(record_get_int(plan, QXID("COMMON")), c.common ? 1 : 0);
    EXPECT_TRUE(file_exists(dst));  // the user-only parent is made when missing
    text_release(plan);
  }
}

// With EXE set, compute_plan_defaults takes the installation folder from EXE and reads ICON from
// the idsystem.sys there. It keeps the DST that was set beforehand.
TEST(PlanDefaults, ExeNamesTheFolderAndKeepsDstAndFolder) {
  TestMachine m;
  const std::string elsewhere = m.root.at("D\\QX");
  write_file(join_path(elsewhere, "idsystem.sys"), "ICON: There\r\n");
  Text* plan = new_setup_plan(false, m.context);
  // The trailing separator is added on purpose; the folder is expected back without it.
  record_set_string(plan, QXID("EXE"), (elsewhere + "\\").c_str());
  record_set_string(plan, QXID("DST"), "kept");
  compute_plan_defaults(plan, m.context);
  EXPECT_EQ(installation_folder(plan), elsewhere);
  EXPECT_EQ(record_string(plan, QXID("DST")), "kept");
  EXPECT_EQ(record_string(plan, QXID("ICON")), "There");
  text_release(plan);
}

// "C:\Tools\My QX\" loses its trailing separator and is then split at the last one, giving DST
// "C:\Tools" and FOLDER "My QX".
TEST(PlanFolder, SettingTheFolderSplitsItIntoDstAndFolder) {
  Text* plan = text_new();
  set_installation_folder(plan, "C:\\Tools\\My QX\\");
  EXPECT_EQ(record_string(plan, QXID("DST")), "C:\\Tools");
  EXPECT_EQ(record_string(plan, QXID("FOLDER")), "My QX");
  EXPECT_EQ(installation_folder(plan), "C:\\Tools\\My QX");
  text_release(plan);
}

// A path is below a folder only if it is strictly longer, begins with the folder and continues
// with a separator. So "C:\Prog" and the folder itself fail, and an empty folder contains nothing.
TEST(FolderRule, BelowMeansLongerAndBeginningWithTheFolder) {
  struct Case {
    const char* path;
    const char* folder;
    bool below;
  };
  const Case cases[] = {
      {"C:\\Program Files\\QX WRITE 2", "C:\\Program Files", true},
      {"c:\\PROGRAM files\\x", "C:\\Program Files", true},  // ASCII letters in either case
      {"C:\\Program Files", "C:\\Program Files", false},    // the folder itself is not below it
      {"C:\\Prog", "C:\\Program Files", false},
      {"D:\\Program Files\\QX", "C:\\Program Files", false},
      {"C:\\\x83\x41\\QX", "C:\\\x83\x41", true},   // double-byte characters compare exactly ...
      {"C:\\\x83\x61\\QX", "C:\\\x83\x41", false},  // ... even where a trail byte looks like a letter
      {"C:\\\x83\x5C\\QX", "C:\\\x83\x5C", true},   // a trail byte 0x5C is no separator
      {"C:\\anything", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_below_folder(c.path, c.folder), c.below) << c.path << " in " << c.folder;
  }
}

// A standard plan must lie strictly below the machine's program files; a user-only plan must lie
// outside it. Each failure asks exactly one question, and that question names the program files
// path.
TEST(FolderRule, StandardBelowProgramFilesUserOnlyElsewhere) {
  TestMachine m;
  struct Case {
    bool common;
    std::string folder;
    bool holds;
  };
  const Case cases[] = {
      {true, join_path(m.context.program_files, "QX"), true},
      {true, m.context.program_files, false},
      {true, m.root.at("Elsewhere\\QX"), false},
      {false, join_path(m.context.program_files, "QX"), false},
      {false, m.root.at("Elsewhere\\QX"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Text* plan = new_setup_plan(!c.common, m.context);
    set_installation_folder(plan, c.folder);
    // No script, so the recorder answers with the default button and only counts and keeps the
    // messages.
    AskRecorder ask;
    EXPECT_EQ(check_folder_rule(plan, m.context), c.holds);
    // ASSERT stops the case when the count is wrong, before the message checks below run.
    ASSERT_EQ(ask.messages.size(), c.holds ? 0u : 1u);
    if (!c.holds) {
      EXPECT_TRUE(ask.saw("フォルダの指定が間違っています。"));
      EXPECT_TRUE(ask.saw("[標準]セットアップでは" + m.context.program_files + "以下に"));
    }
    text_release(plan);
  }
}

}  // namespace
}  // namespace qx::test
