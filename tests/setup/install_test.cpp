// Installing a small archive into a test machine: where each entry goes and with which time, what
// follows the extraction, and what a failed or refused installation leaves behind.
#include <gtest/gtest.h>

#include "core/record.h"
#include "os/registry.h"
#include "package/entry_destination.h"
#include "setup/execute_plan.h"
#include "setup/plan.h"
#include "setup/run_installation.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// "14 Nov 2023 18:43:58 +0900", the DATE of the test entries, as a file time.
constexpr uint64_t kEntryTime = 133444286380000000ull;

TestArchive& product(TestArchive& a) {
  return a.add("qxwrite.exe", "editor v2")
      .add("txtool.c", "system source")
      .add("txplugin.c", "sample source")
      .add("hcmenu.bmp", "bitmap")
      .add("logo.bmp", "logo bitmap")
      .add("winx.png", "interface image")
      .add("Icon.png", "icon image")
      .add("logo.png", "logo image")
      .add("editor.txz", "editor text")
      .add("dic1a.ime", "\r?not a block")
      .add("readme.txt", "new readme");
}

// Each test gets a fresh machine and a fresh plan. folder and plan are initialised from m, so they
// must stay declared after it. The destructor releases the plan.
class Install : public ::testing::Test {
 protected:
  TestMachine m;
  std::string folder = m.installed();
  Text* plan = new_setup_plan(false, m.context);
  ~Install() override { text_release(plan); }
  // Names may hold backslash subfolders such as "imgw\\Icon.png". They are joined below the
  // installation folder.
  std::string at(const char* name) const { return join_path(folder, name); }
};

TEST_F(Install, EveryEntryGoesToItsDestinationsWithItsTime) {
  TestArchive archive;
  StatusMark log;
  // This is ASSERT rather than EXPECT because every later check reads files that only a successful
  // extraction writes.
  ASSERT_TRUE(execute_plan(plan, product(archive).view(), m.context));
  struct Expect {
    const char* path;
    const char* data;
    uint64_t time;
  };
  // Copies placed in a sample folder carry kSampleFileTime. Every other file keeps its entry's
  // DATE. For example, editor.txz is written twice, once with each time.
  const Expect files[] = {
      {"qxwrite.exe", "editor v2", kEntryTime},
      {"textc\\system\\txtool.c", "system source", kEntryTime},
      {"textc\\sample\\txplugin.c", "sample source", kSampleFileTime},
      {"sample\\txplugin.c", "sample source", kSampleFileTime},
      {"sample\\hcmenu.bmp", "bitmap", kSampleFileTime},
      {"logo.bmp", "logo bitmap", kEntryTime},
      {"imgw\\winx.png", "interface image", kEntryTime},
      {"imgw\\Icon.png", "icon image", kEntryTime},
      {"logo.png", "logo image", kEntryTime},
      {"sample\\editor.txz", "editor text", kSampleFileTime},
      {"editor.txz", "editor text", kEntryTime},
      {"dic1a.ime", "\r?not a block", kEntryTime},  // dictionaries are written as stored
      {"readme.txt", "new readme", kEntryTime},
  };
  for (const Expect& f : files) {
    SCOPED_TRACE(f.path);
    EXPECT_EQ(read_file(at(f.path)), f.data);
    EXPECT_EQ(write_time(at(f.path)), f.time);
  }
  // Some entries have fixed destinations. winx.png goes only to imgw, not to the root, and
  // qxwrite.exe is never copied into sample.
  EXPECT_FALSE(file_exists(at("winx.png")));
  EXPECT_FALSE(file_exists(at("sample\\qxwrite.exe")));
  // Every written path is echoed with how far the extraction has come.
  const std::string lines = log.since();
  EXPECT_NE(lines.find("1/13 " + at("qxwrite.exe") + "\r\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("13/13 " + at("readme.txt") + "\r\n"), std::string::npos) << lines;

  // After the extraction: the marker files and the previous folder.
  EXPECT_EQ(read_file(at("idsystem.sys")),
            "SETUP: 1\r\nNEW: 0\r\nICON: QX Write 2\r\nCOMMON: 1\r\nCFGVER: 100\r\nSCHMAT: 0\r\n");
  EXPECT_EQ(read_file(at("idtemp.sys")), "管理者権限調査用のファイル\r\n削除しないでください\r\n");
  // The installation folder is recorded under the product's machine key, in its wide form.
  std::u16string previous;
  EXPECT_TRUE(os::RegistryKey(os::RegistryRoot::kLocalMachine)
                  .open(u"Software\\QXSoftware\\QXW2")
                  .get_string(u"folder", &previous));
  EXPECT_EQ(previous, wide_path(folder));
}

// The user's files are copied in beforehand to show that overwriting only touches archive entries
// and the settings file.
TEST_F(Install, OverwriteKeepsOtherFilesAndRepairResetsTheSettings) {
  write_file(at("config.txt"), "user config");
  write_file(at("qx.cfg"), "user cfg");
  write_file(at("idsystem.sys"), "FONT: Mincho\r\nCFGVER: 100\r\n");
  TestArchive archive;
  product(archive);
  ASSERT_TRUE(execute_plan(plan, archive.view(), m.context));
  EXPECT_EQ(read_file(at("config.txt")), "user config");
  EXPECT_EQ(read_file(at("qx.cfg")), "user cfg");
  // The existing fields stay first and in place, and CFGVER is not duplicated. The installation
  // fields are appended after them.
  EXPECT_EQ(read_file(at("idsystem.sys")),
            "FONT: Mincho\r\nCFGVER: 100\r\nSETUP: 1\r\nNEW: 0\r\nICON: QX Write 2\r\nCOMMON: 1\r\n");

  // RESCUE makes the second run a repair. The settings file is rebuilt in the new-file order with
  // SETUP: 2 and FONT dropped, while config.txt still survives.
  record_set_int(plan, QXID("RESCUE"), 1);
  ASSERT_TRUE(execute_plan(plan, archive.view(), m.context));
  EXPECT_EQ(read_file(at("idsystem.sys")),
            "SETUP: 2\r\nNEW: 0\r\nICON: QX Write 2\r\nCOMMON: 1\r\nCFGVER: 100\r\nSCHMAT: 0\r\n");
  EXPECT_EQ(read_file(at("config.txt")), "user config");
}

TEST_F(Install, AFailedWriteKeepsTheEarlierInstallationAndSaysSo) {
  const std::string old_settings = "SETUP: 1\r\nFONT: Mincho\r\nICON: Old\r\n";
  write_file(at("qxwrite.exe"), "editor v1");
  write_file(at("readme.txt"), "old readme");
  write_file(at("idsystem.sys"), old_settings);
  // A read-only readme.txt makes one write fail partway through the extraction. By then
  // qxwrite.exe has already been reached.
  os::set_file_attributes(wide_path(at("readme.txt")).c_str(), os::kAttrReadOnly);
  TestArchive archive;
  AskRecorder ask;
  StatusMark log;
  // run_installation wraps execute_plan with the user messages and the uninstall entry. It returns
  // false here.
  EXPECT_FALSE(run_installation(plan, &product(archive).view(), m.context, false));
  EXPECT_EQ(read_file(at("readme.txt")), "old readme");    // not truncated or half-written
  EXPECT_EQ(read_file(at("idsystem.sys")), old_settings);  // the steps after extraction were skipped
  EXPECT_FALSE(file_exists(at("idtemp.sys")));
  EXPECT_TRUE(ask.saw("セットアップに失敗しました。"));
  EXPECT_FALSE(ask.saw("セットアップを完了しました"));
  // The failed path is logged followed by ": 失敗".
  EXPECT_NE(log.since().find(at("readme.txt") + ": 失敗"), std::string::npos);
  std::u16string value;
  // The entry may be absent entirely. The test only requires that it does not point at this
  // folder's qxsetup.exe.
  EXPECT_FALSE(os::RegistryKey(os::RegistryRoot::kLocalMachine)
                   .open(u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QX Writing Editor 2")
                   .get_string(u"UninstallString", &value) &&
               value == wide_path("\"" + at("qxsetup.exe") + "\" -uninst"));

  // A CANCEL left over from an earlier run is cleared: a missing archive is reported too.
  AskRecorder again;
  // The plan is reused from the failed run above.
  record_set_int(plan, QXID("CANCEL"), 1);
  EXPECT_FALSE(run_installation(plan, nullptr, m.context, false));
  EXPECT_TRUE(again.saw("セットアップに失敗しました。"));
}

TEST_F(Install, ASuccessfulRunReportsAndWritesTheUninstallEntry) {
  TestArchive archive;
  AskRecorder ask;
  ASSERT_TRUE(run_installation(plan, &product(archive).view(), m.context, false));
  ASSERT_EQ(ask.messages.size(), 1u);
  EXPECT_EQ(ask.flags[0] & 0xFF, 0u);  // a standard installation is told, not asked
  EXPECT_TRUE(ask.saw("標準（共用）でのセットアップを完了しました。"));
  // The entry is written under the machine-wide Uninstall key, named by the display name.
  const os::RegistryKey entry =
      os::RegistryKey(os::RegistryRoot::kLocalMachine)
          .open(u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QX Writing Editor 2");
  std::u16string name, command;
  EXPECT_TRUE(entry.get_string(u"DisplayName", &name));
  EXPECT_EQ(name, u"QX Writing Editor 2");
  EXPECT_TRUE(entry.get_string(u"UninstallString", &command));
  EXPECT_EQ(command, wide_path("\"" + at("qxsetup.exe") + "\" -uninst"));
  // The key is removed, so later tests on the same registry start without it.
  os::RegistryKey(os::RegistryRoot::kLocalMachine)
      .delete_subkey(u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QX Writing Editor 2");
}

// Each case pairs a valid first entry with a bad second one. No qxwrite.exe may appear, so the
// whole archive is rejected before any file is written.
TEST_F(Install, ArchivesThatCouldWriteElsewhereOrAreCutChangeNothing) {
  struct Case {
    const char* name;
    const char* bad_entry;
    size_t cut;
  };
  const Case cases[] = {
      {"climbs out", "..\\evil.txt", 0}, {"has a folder", "sub\\x.txt", 0},
      {"absolute", "C:\\evil.txt", 0},   {"no name", "", 0},
      {"data cut short", "last.txt", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine fresh;
    Text* p = new_setup_plan(false, fresh.context);
    TestArchive archive;
    archive.add("qxwrite.exe", "editor").add(c.bad_entry, "payload");
    AskRecorder ask;
    // A nonzero cut shortens the archive view, so the last entry's data is incomplete.
    EXPECT_FALSE(execute_plan(p, archive.view(c.cut), fresh.context));
    EXPECT_TRUE(ask.saw("パッケージが壊れています。"));
    EXPECT_FALSE(file_exists(join_path(fresh.installed(), "qxwrite.exe")));
    // Escaping or absolute names must not leave evil.txt in the program files folder either.
    EXPECT_FALSE(file_exists(join_path(fresh.context.program_files, "evil.txt")));
    text_release(p);
  }
}

// A plain file where a folder should be blocks folder creation. In the first case it blocks a
// parent of the installation folder; in the second it blocks the installation folder's sample
// subfolder.
TEST_F(Install, AFolderThatCannotBeMadeStopsBeforeAnyFile) {
  // A file where the installation folder, or its "sample" folder, should be.
  const struct {
    const char* file;
    const char* folder;
    const char* refused;
  } cases[] = {
      {"blocker", "blocker\\QX", "blocker\\QX"},
      {"QX\\sample", "QX", "QX\\sample"},
  };
  for (const auto& c : cases) {
    TestMachine fresh;
    write_file(fresh.root.at(c.file), "a file where a folder should be");
    Text* p = new_setup_plan(false, fresh.context);
    set_installation_folder(p, fresh.root.at(c.folder));
    TestArchive archive;
    AskRecorder ask;
    EXPECT_FALSE(execute_plan(p, product(archive).view(), fresh.context)) << c.folder;
    // The message names the folder that could not be made. In the second case that is the sample
    // folder, not the installation folder.
    EXPECT_TRUE(ask.saw(fresh.root.at(c.refused) + "が作成できません")) << c.folder;
    // No qxwrite.exe is written, which shows that all folders are made before any file.
    EXPECT_FALSE(file_exists(join_path(fresh.root.at(c.folder), "qxwrite.exe"))) << c.folder;
    text_release(p);
  }
}

}  // namespace
}  // namespace qx::test
