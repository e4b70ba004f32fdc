// Unattended runs: the defaults with every question answered by its default button, the status
// log in a file, and success or failure as the result.
#include "setup/unattended.h"

#include <gtest/gtest.h>

#include "setup_fixture.h"

namespace qx::test {
namespace {

TEST(Unattended, UserOnlySetupIntoAChosenFolderThenUninstall) {
  TestMachine m;
  TestArchive archive;
  archive.add("qxwrite.exe", "editor").add("readme.txt", "notes");
  UnattendedSetup setup;
  setup.user = true;
  setup.folder = m.root.at("Tools\\QX");
  setup.log_path = m.root.at("setup.log");
  setup.start_editor = false;
  setup.archive = &archive.view();
  ASSERT_TRUE(run_setup_unattended(setup, m.context));
  EXPECT_EQ(read_file(join_path(setup.folder, "readme.txt")), "notes");
  EXPECT_NE(
      read_file(join_path(setup.folder, "idsystem.sys")).find("ICON: QX Write 2 (bob)\r\nCOMMON: 0\r\n"),
      std::string::npos);
  const std::string log = read_file(setup.log_path);
  EXPECT_NE(log.find(join_path(setup.folder, "readme.txt")), std::string::npos);
  EXPECT_NE(log.find("セットアップを完了しました。"), std::string::npos);  // the question, answered
  EXPECT_NE(log.find("セットアップ: 成功"), std::string::npos);

  // The uninstall runs from the installed utility.
  SetupContext installed = m.context;
  installed.program = join_path(setup.folder, "qxsetup.exe");
  UnattendedUninstall uninstall;
  uninstall.log_path = m.root.at("uninstall.log");
  ASSERT_TRUE(run_uninstall_unattended(uninstall, installed));
  EXPECT_FALSE(file_exists(join_path(setup.folder, "readme.txt")));
  EXPECT_FALSE(file_exists(join_path(setup.folder, "idsystem.sys")));
  EXPECT_NE(read_file(uninstall.log_path).find("アンインストール: 成功"), std::string::npos);
  set_ask_handler(nullptr, nullptr);
}

TEST(Unattended, FailuresAreReportedInTheResultAndTheLog) {
  TestMachine m;
  TestArchive archive;
  archive.add("qxwrite.exe", "editor");
  UnattendedSetup setup;  // standard, but not below the program-files folder
  setup.folder = m.root.at("Tools\\QX");
  setup.log_path = m.root.at("setup.log");
  setup.archive = &archive.view();
  EXPECT_FALSE(run_setup_unattended(setup, m.context));
  EXPECT_FALSE(file_exists(join_path(setup.folder, "qxwrite.exe")));
  const std::string log = read_file(setup.log_path);
  EXPECT_NE(log.find("フォルダの指定が間違っています。"), std::string::npos);
  EXPECT_NE(log.find("セットアップ: 失敗"), std::string::npos);

  // An uninstall from a folder that holds no installation.
  UnattendedUninstall uninstall;
  EXPECT_FALSE(run_uninstall_unattended(uninstall, m.context));
  set_ask_handler(nullptr, nullptr);
}

}  // namespace
}  // namespace qx::test
