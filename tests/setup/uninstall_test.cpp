// Uninstalling from the folder the utility runs in: what the pattern lists delete and keep, and
// the folders where nothing may be deleted at all.
#include "setup/uninstall.h"

#include <gtest/gtest.h>

#include "core/record.h"
#include "os/registry.h"
#include "package/entry_destination.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// Each test gets a fresh TestMachine and works in the folder it reports as installed, which the
// uninstall takes to be the running utility's folder; plan is passed to uninstall and released
// when the test ends.
class Uninstall : public ::testing::Test {
 protected:
  TestMachine m;
  std::string folder = m.installed();  // the running program's folder
  Text* plan = text_new();
  ~Uninstall() override { text_release(plan); }

  std::string at(const char* name) const { return join_path(folder, name); }
  // The file holds its own name, so its content never matters; a time of 0 keeps the write time
  // the write gave it, any other value sets it, and the selective deletion compares that time with
  // kSampleFileTime.
  void put(const char* name, uint64_t time = 0) {
    write_file(at(name), name);
    if (time) os::set_file_write_time(wide_path(at(name)).c_str(), time);
  }
  void install() {
    for (const char* name :
         {"qxsetup.exe", "qxwrite.exe", "readme.txt", "sample.txt", "sample.c", "dic1a.ime", "qxw2.txt",
          "idtemp.sys", "qx.cfg", "qx.hst", "config.txt", "textc\\system\\txtool.c", "imgw\\winx.png",
          "autosave.mbx\\1.txt", "sample\\maihime.txt"}) {
      put(name);
    }
    // This settings file marks the folder as an installation; without it the uninstall refuses, as
    // OutsideAnInstallationNothingIsDeleted shows.
    write_file(at("idsystem.sys"), "COMMON: 1\r\nICON: QX Write 2\r\n");
    put("textc\\sample\\txcard.c", kSampleFileTime);  // as installed: stays
    put("textc\\sample\\mine.txp", kSampleFileTime);  // the user's own macro project: goes
    // The user's own files.
    put("notes.txt");
    put("letters\\letter.txt");
  }
};

TEST_F(Uninstall, DeletesTheInstalledFilesAndKeepsTheUsers) {
  install();
  write_file(join_path(m.context.desktop, "QX Write 2.lnk"), "link");
  write_file(join_path(m.context.common_start_menu, "QX Write 2.lnk"), "link");
  AskRecorder ask({kAskOk});  // yes to the confirmation, whose default is no
  StatusMark log;
  ASSERT_TRUE(uninstall(plan, m.context));
  // Installed files go, and so do folders that end up empty, such as textc\system and sample;
  // autosave.mbx is removed whole.
  for (const char* gone : {"qxsetup.exe", "qxwrite.exe", "readme.txt", "sample.txt", "sample.c", "dic1a.ime",
                           "qxw2.txt", "idsystem.sys", "idtemp.sys", "qx.cfg", "qx.hst", "config.txt",
                           "textc\\system\\txtool.c", "textc\\system", "imgw\\winx.png", "autosave.mbx",
                           "sample\\maihime.txt", "sample", "textc\\sample\\mine.txp"}) {
    EXPECT_FALSE(file_exists(at(gone))) << gone;
  }
  // imgw stays as a folder even though its installed image is deleted.
  for (const char* kept : {"notes.txt", "letters\\letter.txt", "textc\\sample\\txcard.c", "imgw"}) {
    EXPECT_TRUE(file_exists(at(kept))) << kept;
  }
  EXPECT_FALSE(file_exists(join_path(m.context.desktop, "QX Write 2.lnk")));
  EXPECT_FALSE(file_exists(join_path(m.context.common_start_menu, "QX Write 2.lnk")));
  // The status log has one CRLF-ended line for each deleted file, starting with del:, and one for
  // each removed folder, starting with rmdir:.
  const std::string lines = log.since();
  EXPECT_NE(lines.find("del: " + at("sample.c") + "\r\n"), std::string::npos);
  EXPECT_NE(lines.find("rmdir: " + at("sample") + "\r\n"), std::string::npos);
  ASSERT_EQ(ask.messages.size(), 2u);
  // The confirmation carries kAskNoIsDefault, which is why the recorder has to be told to answer
  // OK; the second message is only the completion notice.
  EXPECT_EQ(ask.flags[0], 1u | kAskNoIsDefault);
  EXPECT_EQ(ask.messages[0],
            "プログラムフォルダ\r\n    " + folder +
                "\r\nQX Writing Editor 2をアンインストールしますか？\r\n\r\nアンインストールの前に、"
                "起動中のQX Writing Editor 2をすべて終了してください。\r\n");
  EXPECT_EQ(ask.messages[1], "アンインストールが完了しました");
}

TEST_F(Uninstall, RemovesTheUninstallEntry) {
  install();
  const os::RegistryKey machine(os::RegistryRoot::kLocalMachine);
  const std::u16string key = u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QX Writing Editor 2";
  // The entry is created beforehand so the test can see the uninstall delete the whole key, not
  // just its value.
  ASSERT_TRUE(machine.create(key).set_string(u"DisplayName", u"QX Writing Editor 2"));
  AskRecorder ask({kAskOk});
  ASSERT_TRUE(uninstall(plan, m.context));
  EXPECT_FALSE(machine.open(key).valid());
}

TEST_F(Uninstall, SelectiveModeKeepsOnlyFilesWithTheSamplesTime) {
  // delete_by_pattern is called directly, without install(): in selective mode only a file whose
  // write time equals kSampleFileTime exactly survives.
  put("sample\\kept.c", kSampleFileTime);
  // Ten million units off the sample time, so the exact comparison fails and the file is deleted.
  put("sample\\changed.c", kSampleFileTime + 10000000);
  // A project file goes even with the sample time and an upper-case extension.
  put("sample\\project.TXP", kSampleFileTime);
  delete_by_pattern(folder, "sample\\*.*", kDeleteSelective);
  EXPECT_TRUE(file_exists(at("sample\\kept.c")));
  EXPECT_FALSE(file_exists(at("sample\\changed.c")));
  EXPECT_FALSE(file_exists(at("sample\\project.TXP")));
  EXPECT_TRUE(file_exists(at("sample")));  // not empty: stays
}

TEST_F(Uninstall, OutsideAnInstallationNothingIsDeleted) {
  // The utility copied into a folder of the user's own, with no settings file beside it.
  install();
  os::delete_file(wide_path(at("idsystem.sys")).c_str());
  AskRecorder ask;
  // With no answers given, the refusal comes as a single message with zero flags, so it is not a
  // question.
  EXPECT_FALSE(uninstall(plan, m.context));
  ASSERT_EQ(ask.messages.size(), 1u);
  EXPECT_EQ(ask.flags[0], 0u);
  EXPECT_TRUE(ask.saw("インストール先のフォルダではないため、アンインストールを中止します。"));
  for (const char* kept : {"qxsetup.exe", "readme.txt", "sample.c", "qx.cfg", "config.txt", "notes.txt"}) {
    EXPECT_TRUE(file_exists(at(kept))) << kept;
  }
}

TEST_F(Uninstall, ARefusedConfirmationDeletesNothing) {
  install();
  AskRecorder ask({kAskNo});
  // Answering No makes uninstall return false before anything is deleted, the settings file
  // included.
  EXPECT_FALSE(uninstall(plan, m.context));
  EXPECT_TRUE(file_exists(at("qxwrite.exe")));
  EXPECT_TRUE(file_exists(at("idsystem.sys")));
}

}  // namespace
}  // namespace qx::test
