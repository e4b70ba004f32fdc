// Backups made by saving: every setting, the backup folder, dated names and their numbering,
// and the limit on dated backups.
#include "textio/backup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "file_fixture.h"
#include "os/time_zone.h"
#include "textio/segment.h"
#include "textio/text_load.h"
#include "textio/text_save.h"

namespace qx::test {
namespace {

// The file time of a local calendar time, as this machine's time zone has it.
uint64_t file_time_of_local(int y, int m, int d, int hh, int mm, int ss) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t days_1970 = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
  const int64_t seconds =
      (days_1970 + 134774) * 86400 + hh * 3600 + mm * 60 + ss + int64_t{60} * os::time_zone_bias_minutes();
  return static_cast<uint64_t>(seconds) * 10000000;
}

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<os::FileInfo> found;
  os::list_files(widen(folder + "*").c_str(), &found);
  std::vector<std::string> names;
  for (const os::FileInfo& f : found) {
    if (!f.is_directory()) names.push_back(narrow(f.name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Backup : public FileTest {
 protected:
  // Loads a.txt (holding "old") as a document, changes it and saves it.
  int edit_and_save(const std::string& name = "a.txt") {
    Text* doc = make_text(true);
    EXPECT_EQ(text_load(doc, at(name).c_str(), 0), 1);
    text_clear(doc);
    text_append(doc, "new");
    return text_save(doc);
  }
};

TEST_F(Backup, EverySettingPutsTheOldFileInItsPlace) {
  struct Case {
    const char* value;
    const char* folder;  // BAKDIR, "" for none
    const char* backup;  // where the old content goes, "" for nowhere
  };
  const Case cases[] = {
      {"0", "", ""},
      {"2", "", "a.bak"},
      {"10", "", "a.txt.bak"},
      {"1", "", "bak/a.txt"},
      {"1", "old", "old/a.txt"},    // relative to the file's folder, made when missing
      {"1", "a.txt", "bak/a.txt"},  // names a file: the bak subfolder instead
      {"17", "", "bak/a.txt"},      // only the low 4 bits count
      {"4", "", "a.txt.bak"},       // an even value without a scheme of its own
      {"1", ".", ""},               // the backup would be the file itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.folder);
    ASSERT_TRUE(write_file(at("a.txt"), "old"));
    text_clear(settings_);
    set_setting("BACKUP", c.value);
    if (*c.folder) set_setting("BAKDIR", c.folder);
    status_.clear();
    ASSERT_EQ(edit_and_save(), 1);
    EXPECT_EQ(read_file(at("a.txt")), "new");
    if (*c.backup) {
      EXPECT_EQ(read_file(at(c.backup)), "old");
      os::delete_file(widen(at(c.backup)).c_str());
    } else {
      EXPECT_EQ(files_in(folder_), std::vector<std::string>{"a.txt"});
    }
    // A backup that could not be made is said, and the save goes on.
    const bool failed = std::string(c.folder) == ".";
    EXPECT_EQ(status_.find("バックアップが作成できませんでした:\r\n\t" + at("a.txt")) != std::string::npos,
              failed);
  }
}

TEST_F(Backup, AnAbsoluteBackupFolder) {
  ASSERT_TRUE(os::create_directory(widen(at("elsewhere")).c_str()));
  set_setting("BACKUP", "1");
  set_setting("BAKDIR", at("elsewhere"));
  ASSERT_TRUE(write_file(at("a.txt"), "old"));
  ASSERT_EQ(edit_and_save(), 1);
  EXPECT_EQ(read_file(at("elsewhere/a.txt")), "old");
}

TEST_F(Backup, OnlyChangedDocumentsWithAFileOnDiskAreBackedUp) {
  set_setting("BACKUP", "2");
  ASSERT_TRUE(write_file(at("a.txt"), "old"));
  Text* plain = make_text();
  ASSERT_EQ(text_load(plain, at("a.txt").c_str(), 0), 1);
  text_append(plain, "x");
  ASSERT_EQ(text_save(plain), 1);
  Text* unchanged = make_text(true);
  ASSERT_EQ(text_load(unchanged, at("a.txt").c_str(), 0), 1);
  ASSERT_EQ(text_save(unchanged), 1);
  EXPECT_FALSE(exists(at("a.bak")));
  // A new file has nothing to back up, and that is no failure.
  status_.clear();
  ASSERT_EQ(edit_and_save("b.txt"), 1);
  EXPECT_EQ(status_, "保存中...保存しました");
}

TEST_F(Backup, DatedNamesComeFromTheRecordedFileTime) {
  set_setting("BACKUP", "5");
  ASSERT_TRUE(write_file(at("a.txt"), "old"));
  ASSERT_TRUE(os::set_file_write_time(widen(at("a.txt")).c_str(), file_time_of_local(2026, 12, 7, 9, 5, 3)));
  Text* doc = make_text(true);
  ASSERT_EQ(text_load(doc, at("a.txt").c_str(), 0), 1);
  text_append(doc, "new ");
  EXPECT_EQ(make_backup(doc), 1);
  EXPECT_EQ(make_backup(doc), 1);
  EXPECT_EQ(files_in(at("bak/")),
            (std::vector<std::string>{"a_20261207_090503.txt", "a_20261207_090503~1.txt"}));
  EXPECT_EQ(read_file(at("bak/a_20261207_090503~1.txt")), "old");

  // No extension: the stamp ends the name.
  EXPECT_EQ(dated_name("c:\\x.y\\file", {2026, 1, 2, 3, 4, 5, 0}), "c:\\x.y\\file_20260102_030405");
  const os::SystemTime t = local_time_of(file_time_of_local(2000, 2, 29, 23, 59, 58));
  EXPECT_EQ(dated_name("a.txt", t), "a_20000229_235958.txt");
}

TEST_F(Backup, AtMost101EarlierDatedBackupsRemain) {
  set_setting("BACKUP", "5");
  ASSERT_TRUE(os::create_directory(widen(at("bak")).c_str()));
  // 105 dated backups, one a day, plus files that only look alike.
  for (int i = 0; i < 105; ++i) {
    const int month = 1 + i / 28, day = 1 + i % 28;
    char name[40];
    std::snprintf(name, sizeof name, "bak/a_2025%02d%02d_120000.txt", month, day);
    ASSERT_TRUE(write_file(at(name), "backup"));
    ASSERT_TRUE(
        os::set_file_write_time(widen(at(name)).c_str(), file_time_of_local(2025, month, day, 12, 0, 0)));
  }
  for (const char* other : {"bak/b_20200101_000000.txt", "bak/a_notes.txt", "bak/a_20200101_000000.log"}) {
    ASSERT_TRUE(write_file(at(other), "other"));
  }
  ASSERT_TRUE(write_file(at("a.txt"), "old"));
  ASSERT_EQ(edit_and_save(), 1);
  const std::vector<std::string> left = files_in(at("bak/"));
  EXPECT_EQ(left.size(), 101u + 1 + 3);
  // The four oldest went; the others stayed.
  for (const char* gone : {"a_20250101_120000.txt", "a_20250104_120000.txt"}) {
    EXPECT_EQ(std::count(left.begin(), left.end(), gone), 0) << gone;
  }
  for (const char* kept : {"a_20250105_120000.txt", "a_20250421_120000.txt", "b_20200101_000000.txt",
                           "a_notes.txt", "a_20200101_000000.log"}) {
    EXPECT_EQ(std::count(left.begin(), left.end(), kept), 1) << kept;
  }
  // The directly callable pruning keeps what it is asked to.
  EXPECT_EQ(prune_dated_backups(at("bak/"), "a.txt", 50), 52);
  EXPECT_EQ(files_in(at("bak/")).size(), 50u + 3);
}

TEST_F(Backup, NoDatedBackupOfASegment) {
  set_setting("BACKUP", "5");
  ASSERT_TRUE(write_file(at("a.txt"), "0123456789"));
  Text* doc = make_text(true);
  ASSERT_EQ(text_load_segment(doc, at("a.txt").c_str(), 2, 3), 1);
  EXPECT_EQ(make_backup(doc), 0);
  text_clear(settings_);
  set_setting("BACKUP", "2");
  EXPECT_EQ(make_backup(doc), 1);
}

}  // namespace
}  // namespace qx::test
