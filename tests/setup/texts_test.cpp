// What the wizard shows: the summary, the existing-installation report with its version
// warning, and help sections of the release notes.
#include <gtest/gtest.h>

#include "core/record.h"
#include "setup/help_section.h"
#include "setup/installed.h"
#include "setup/plan.h"
#include "setup/summary.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// Builds a plan from "NAME: value" lines, returns its summary as a string, and releases both
// texts.
std::string summary_of(const char* fields, bool installed) {
  Text* plan = text_new();
  text_append(plan, fields);
  Text* s = setup_summary(plan, installed);
  const std::string out = text_string(s);
  text_release(s);
  text_release(plan);
  return out;
}

TEST(Summary, ListsFolderKindAssociationsNameAndOptions) {
  // DST and FOLDER are joined for the folder, and COMMON 1 with installed false gives the standard
  // new-installation wording. Each set option adds its phrase followed by a full-width space, so
  // the options line ends with one.
  EXPECT_EQ(summary_of("DST: C:\\Program Files\nFOLDER: QX WRITE 2\nCOMMON: 1\nICON: QX Write 2\n"
                       "REGSM: 1\nREGDT: 1\nREGEXE: 1\nREGTXT: 1\n",
                       false),
            "インストール先\tC:\\Program Files\\QX WRITE 2\r\n"
            "種類\t標準ユーザインストール　新規インストール\r\n"
            "関連付け\ttxt ファイル\r\n"
            "名前\tQX Write 2\r\n"
            "オプション\tスタートメニューに登録　デスクトップに登録　レジストリに登録　\r\n");
  // EXE stands as the folder on its own. Installed true gives the overwrite wording, and without
  // REGTXT the association reads as none.
  EXPECT_EQ(summary_of("EXE: D:\\QX\nCOMMON: 0\nICON: Mine\nREGBRD: 1\nREGFIR: 1\nSPEAK: 1\n", true),
            "インストール先\tD:\\QX\r\n"
            "種類\tユーザ専用セットアップ　上書きインストール\r\n"
            "関連付け\tなし\r\n"
            "名前\tMine\r\n"
            "オプション\tデスクトップにQX Boardのアイコンを登録　デスクトップにQX "
            "Filerのアイコンを登録　音声化　\r\n");
  // RESCUE 1 is expected to replace the overwrite wording with the repair wording.
  EXPECT_NE(
      summary_of("EXE: D:\\QX\nRESCUE: 1\n", true).find("種類\tユーザ専用セットアップ　修復インストール\r\n"),
      std::string::npos);
}

TEST(ExistingInstallation, ReportsTheFolderAndAnEarlierEditor) {
  TestMachine m;
  Text* plan = new_setup_plan(false, m.context);
  set_installation_folder(plan, m.installed());
  // No qxwrite.exe exists yet, so the report is expected to name only the folder.
  Text* fresh = existing_installation_report(plan, find_installed_editor(m.installed()));
  EXPECT_EQ(text_string(fresh), "セットアップ先:\r\n  " + m.installed() + "\r\n");
  write_file(join_path(m.installed(), "qxwrite.exe"), "MZ");
  const InstalledEditor there = find_installed_editor(m.installed());
  EXPECT_TRUE(there.present);
  // The write time comes from the file written just above, so a found editor is expected to carry
  // a nonzero time.
  EXPECT_NE(there.write_time, 0u);
  Text* report = existing_installation_report(plan, there);
  EXPECT_EQ(text_string(report), "セットアップ先:\r\n  " + m.installed() +
                                     "\r\nQX Writing Editorがすでにインストールされています。\r\n"
                                     "上書きセットアップを実行します。\r\n"
                                     "すべての設定をクリアしてQX Writing Editor 2を修復するには、\r\n"
                                     "「修復インストール」をONにしてください。\r\n");
  text_release(report);
  text_release(fresh);
  text_release(plan);
}

TEST(ExistingInstallation, WarnsOnlyWhenTheInstalledProgramIsNewer) {
  // One second in 100-nanosecond ticks; the installed program counts as newer only when it is a
  // whole second or more later.
  constexpr uint64_t kSecond = 10000000;
  const uint64_t t = 133000000000000000ull;
  EXPECT_TRUE(installed_is_newer(t, t + kSecond));
  EXPECT_FALSE(installed_is_newer(t, t + kSecond - 1));  // the same whole second
  EXPECT_FALSE(installed_is_newer(t + kSecond, t));
  // An archive time of 0 never counts as older.
  EXPECT_FALSE(installed_is_newer(0, t));  // an archive without a date says nothing

  TestMachine m;
  Text* plan = new_setup_plan(false, m.context);
  set_installation_folder(plan, m.installed());
  write_file(join_path(m.installed(), "qxwrite.exe"), "MZ");
  const uint64_t installed = write_time(join_path(m.installed(), "qxwrite.exe"));
  for (const bool older_archive : {true, false}) {
    AskRecorder ask;
    // An archive 5 seconds older than the file's write time must bring the version warning; an
    // equal time must not.
    Text* report = report_existing_installation(plan, older_archive ? installed - 5 * kSecond : installed);
    EXPECT_EQ(
        ask.saw(
            "セットアップ先のプログラムは、これからセットアップするプログラムよりも新しいバージョンです。"),
        older_archive);
    text_release(report);
  }
  text_release(plan);
}

// A section starts after its marker line and runs up to the next marker. The blank line just
// before that marker is dropped, and the last section runs to the end.
TEST(HelpSection, RunsFromItsMarkerToTheNextSection) {
  const std::string notes =
      "Release notes\r\n"
      "＿∥.a.help.setup∥＿\r\n"
      "About setup\r\n"
      "\r\n"
      "Line two\r\n"
      "\r\n"
      "＿∥.a.help.update∥＿\r\n"
      "About updates\r\n";
  std::string out;
  // help_section_id maps the plan's id to the id the marker uses.
  ASSERT_TRUE(help_section(notes, help_section_id(QXID("HLPSUP")), &out));
  EXPECT_EQ(out, "About setup\r\n\r\nLine two\r\n");
  ASSERT_TRUE(help_section(notes, help_section_id(QXID("UPDATE")), &out));
  EXPECT_EQ(out, "About updates\r\n");
  // No marker carries this id, so nothing is found.
  EXPECT_FALSE(help_section(notes, QXID("QX5"), &out));
  EXPECT_FALSE(help_section("", QXID("SETUP"), &out));
  // A marker must stand on a line of its own.
  EXPECT_FALSE(help_section("x ＿∥.a.help.qx0∥＿\r\ntext\r\n", QXID("QX0"), &out));
}

}  // namespace
}  // namespace qx::test
