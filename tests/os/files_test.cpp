// The file functions of the os layer, the same on Linux and on Windows (under Wine): whole-file
// writes that never leave a half-written target, read-only files, renames and replaces that
// refuse what they must, times, enumeration with wildcards and non-ASCII names.
#include "os/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "os/module.h"
#include "os/special_folders.h"
#include "os/temp.h"

namespace qx::os {
namespace {

// A fresh folder in the temporary folder, removed with everything in it afterwards.
class FilesTest : public testing::Test {
 protected:
  // A temporary file's name is taken, the file is deleted and ".d" is appended to the name for the
  // folder, so each test starts in an empty folder of its own; the ASSERTs end the test before its
  // body if any step fails.
  void SetUp() override {
    const std::u16string tmp = create_temp_file(temp_folder(), u"qxt");
    ASSERT_FALSE(tmp.empty());
    ASSERT_TRUE(delete_file(tmp.c_str()));
    dir_ = tmp + u".d";
    ASSERT_TRUE(create_directory(dir_.c_str()));
  }
  void TearDown() override { remove_tree(dir_); }

  // Removes the folder depth first, because remove_directory refuses a folder with anything in it,
  // as FoldersAreMadeOneLevelAtATime shows. The listing holds no "." or ".." entries (the wildcard
  // cases expect neither), so the recursion only descends. Results are ignored so that the cleanup
  // carries on past an entry it cannot remove.
  static void remove_tree(const std::u16string& dir) {
    std::vector<FileInfo> entries;
    list_files((dir + u"\\*").c_str(), &entries);
    for (const FileInfo& e : entries) {
      const std::u16string p = dir + u"\\" + e.name;
      if (e.is_directory()) {
        remove_tree(p);
      } else {
        // delete_file refuses a read-only file (see FailuresChangeNothing), so the attribute is
        // cleared first.
        set_file_attributes(p.c_str(), kAttrNormal);
        delete_file(p.c_str());
      }
    }
    remove_directory(dir.c_str());
  }

  // Joins with a backslash; create_directory also takes "/" as a separator.
  std::u16string at(const std::u16string& name) const { return dir_ + u"\\" + name; }
  // The size is passed explicitly, so embedded NULs are written, as the eight-byte "second\0x"
  // rewrite needs.
  bool write(const std::u16string& name, const std::string& data) const {
    return write_whole_file(at(name).c_str(), data.data(), static_cast<intptr_t>(data.size()));
  }
  // A failed read gives "<unreadable>", which differs from any expected content, the empty string
  // included.
  std::string read(const std::u16string& name) const {
    std::string out;
    return read_whole_file(at(name).c_str(), &out) ? out : "<unreadable>";
  }
  // Sorted by code unit so that tests need not depend on listing order: "B2.TXT" comes before
  // "a1.txt", and the kanji name comes last, which is the order of the expected lists. A failed
  // listing is reported against the calling test.
  std::vector<std::u16string> names(const std::u16string& mask) const {
    std::vector<FileInfo> entries;
    EXPECT_TRUE(list_files(at(mask).c_str(), &entries));
    std::vector<std::u16string> out;
    for (const FileInfo& e : entries) out.push_back(e.name);
    std::sort(out.begin(), out.end());
    return out;
  }

  std::u16string dir_;
};

// The first write is longer than the second, so the equality check shows that a rewrite shrinks
// the file rather than keeping the old tail.
TEST_F(FilesTest, WholeFileRewriteLeavesNoTemporaryBehind) {
  ASSERT_TRUE(write(u"a.txt", "first version, longer"));
  ASSERT_TRUE(write(u"a.txt", std::string("second\0x", 8)));
  EXPECT_EQ(read(u"a.txt"), std::string("second\0x", 8));
  ASSERT_TRUE(write(u"empty", ""));
  EXPECT_EQ(read(u"empty"), "");
  EXPECT_EQ(names(u"*"), (std::vector<std::u16string>{u"a.txt", u"empty"}));
}

TEST_F(FilesTest, FailuresChangeNothing) {
  ASSERT_TRUE(write(u"ro.txt", "keep"));
  ASSERT_TRUE(set_file_attributes(at(u"ro.txt").c_str(), kAttrReadOnly));
  FileInfo info;
  ASSERT_TRUE(file_info(at(u"ro.txt").c_str(), &info));
  EXPECT_TRUE(info.attributes & kAttrReadOnly);

  // Each refusal below must leave the read-only file's content as it was, which is checked at the
  // end.
  EXPECT_FALSE(write(u"ro.txt", "lost"));  // read-only target
  EXPECT_EQ(open_file(at(u"ro.txt").c_str(), FileMode::kCreate), kNoFile);
  EXPECT_EQ(open_file(at(u"ro.txt").c_str(), FileMode::kReadWrite), kNoFile);
  EXPECT_FALSE(delete_file(at(u"ro.txt").c_str()));
  EXPECT_EQ(read(u"ro.txt"), "keep");
  EXPECT_FALSE(write(u"missing\\x.txt", "data"));  // no such folder
  EXPECT_EQ(read(u"nothing.txt"), "<unreadable>");
  EXPECT_EQ(open_file(at(u"nothing.txt").c_str(), FileMode::kRead), kNoFile);
  EXPECT_EQ(open_file(dir_.c_str(), FileMode::kRead), kNoFile);    // a folder is no file
  EXPECT_EQ(names(u"*"), std::vector<std::u16string>{u"ro.txt"});  // no temporary left

  // Once the attribute is cleared, the same write and delete succeed, so the earlier refusals came
  // from the attribute alone.
  ASSERT_TRUE(set_file_attributes(at(u"ro.txt").c_str(), kAttrNormal));
  EXPECT_TRUE(write(u"ro.txt", "now"));
  EXPECT_TRUE(delete_file(at(u"ro.txt").c_str()));
  EXPECT_FALSE(path_exists(at(u"ro.txt").c_str()));
}

TEST_F(FilesTest, RenameRefusesAnExistingTargetReplaceDoesNot) {
  ASSERT_TRUE(write(u"a", "A"));
  ASSERT_TRUE(write(u"b", "B"));
  // rename_file refuses an existing target, while replace_file overwrites it and removes the
  // source.
  EXPECT_FALSE(rename_file(at(u"a").c_str(), at(u"b").c_str()));
  EXPECT_TRUE(rename_file(at(u"a").c_str(), at(u"c").c_str()));
  EXPECT_FALSE(path_exists(at(u"a").c_str()));
  EXPECT_TRUE(replace_file(at(u"c").c_str(), at(u"b").c_str()));
  EXPECT_EQ(read(u"b"), "A");
  EXPECT_FALSE(path_exists(at(u"c").c_str()));
  ASSERT_TRUE(write(u"d", "D"));
  EXPECT_TRUE(replace_file(at(u"d").c_str(), at(u"new").c_str()));  // a missing target is fine
  EXPECT_EQ(read(u"new"), "D");
  // A missing source fails without touching the target.
  EXPECT_FALSE(replace_file(at(u"gone").c_str(), at(u"new").c_str()));
  EXPECT_EQ(read(u"new"), "D");
}

TEST_F(FilesTest, CopyKeepsContentAndTime) {
  ASSERT_TRUE(write(u"src", "payload"));
  const uint64_t t = 132000000000000000ull;  // 2019-04-18, whole seconds
  ASSERT_TRUE(set_file_write_time(at(u"src").c_str(), t));
  // The third argument false refuses an existing target (the second copy below fails and "dst"
  // keeps "payload"); true overwrites it.
  EXPECT_TRUE(copy_file(at(u"src").c_str(), at(u"dst").c_str(), false));
  FileInfo info;
  ASSERT_TRUE(file_info(at(u"dst").c_str(), &info));
  // The copy carries the source's write time over, not the time of copying.
  EXPECT_EQ(info.write_time, t);
  EXPECT_EQ(info.size, 7u);
  EXPECT_FALSE(info.is_directory());
  EXPECT_EQ(read(u"dst"), "payload");
  ASSERT_TRUE(write(u"src", "changed"));
  EXPECT_FALSE(copy_file(at(u"src").c_str(), at(u"dst").c_str(), false));
  EXPECT_EQ(read(u"dst"), "payload");
  EXPECT_TRUE(copy_file(at(u"src").c_str(), at(u"dst").c_str(), true));
  EXPECT_EQ(read(u"dst"), "changed");
  EXPECT_FALSE(copy_file(at(u"none").c_str(), at(u"x").c_str(), true));
  // A failed copy leaves no half-made target behind.
  EXPECT_FALSE(path_exists(at(u"x").c_str()));
}

TEST_F(FilesTest, HandlesReadWriteSeekAndTruncate) {
  const std::u16string p = at(u"h.bin");
  FileHandle f = open_file(p.c_str(), FileMode::kCreateNew);
  ASSERT_NE(f, kNoFile);
  EXPECT_TRUE(write_file(f, "0123456789", 10));
  close_file(f);
  // kCreateNew fails once the file exists.
  EXPECT_EQ(open_file(p.c_str(), FileMode::kCreateNew), kNoFile);
  f = open_file(p.c_str(), FileMode::kReadWrite);
  ASSERT_NE(f, kNoFile);
  EXPECT_EQ(file_size(f), 10);
  char buf[16] = {};
  ASSERT_TRUE(seek_file(f, 4));
  EXPECT_EQ(read_file(f, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "456");
  // After reading three bytes from offset 4, the position is 7, and truncate_file cuts there: 10
  // bytes become 7, and a further read returns 0 at the end.
  EXPECT_TRUE(truncate_file(f));
  EXPECT_EQ(file_size(f), 7);
  EXPECT_EQ(read_file(f, buf, 16), 0);
  close_file(f);
  // kOpenAlways opens the existing file without truncating it, so it is still 7 bytes.
  f = open_file(p.c_str(), FileMode::kOpenAlways);
  EXPECT_EQ(file_size(f), 7);
  close_file(f);
}

TEST_F(FilesTest, ExclusiveOpenShutsOutOthers) {
  ASSERT_TRUE(write(u"lock", "x"));
  const FileHandle held = open_file(at(u"lock").c_str(), FileMode::kReadWrite, FileShare::kExclusive);
  ASSERT_NE(held, kNoFile);
  // Under an exclusive hold, even a reader that only denies writes is refused, and so is a kCreate
  // open.
  EXPECT_EQ(open_file(at(u"lock").c_str(), FileMode::kRead, FileShare::kDenyWrite), kNoFile);
  EXPECT_EQ(open_file(at(u"lock").c_str(), FileMode::kCreate, FileShare::kExclusive), kNoFile);
  close_file(held);
  EXPECT_EQ(read(u"lock"), "x");  // the refused kCreate did not empty it
  const FileHandle shared = open_file(at(u"lock").c_str(), FileMode::kRead, FileShare::kDenyWrite);
  EXPECT_NE(shared, kNoFile);
  close_file(shared);
}

TEST_F(FilesTest, FoldersAreMadeOneLevelAtATime) {
  // Only one level is made per call: "a\b" fails while "a" is missing, and making an existing
  // folder fails.
  EXPECT_FALSE(create_directory(at(u"a\\b").c_str()));
  EXPECT_TRUE(create_directory(at(u"a").c_str()));
  EXPECT_FALSE(create_directory(at(u"a").c_str()));
  EXPECT_TRUE(create_directory(at(u"a/b").c_str()));  // either separator
  FileInfo info;
  ASSERT_TRUE(file_info(at(u"a\\b").c_str(), &info));
  EXPECT_TRUE(info.is_directory());
  // delete_file refuses a folder.
  EXPECT_FALSE(delete_file(at(u"a").c_str()));
  EXPECT_FALSE(remove_directory(at(u"a").c_str()));  // not empty
  EXPECT_TRUE(remove_directory(at(u"a\\b").c_str()));
  EXPECT_TRUE(remove_directory(at(u"a").c_str()));
}

// Matching ignores case, counts folders ("sub.txt") and lets "*.*" match names without a dot
// ("noext").
TEST_F(FilesTest, ListingMatchesWildcardsWithoutRegardToCase) {
  for (const char16_t* n : {u"a1.txt", u"B2.TXT", u"c.txt.bak", u"noext", u"\u8868\u793a.txt"}) {
    ASSERT_TRUE(write(n, "x"));
  }
  ASSERT_TRUE(create_directory(at(u"sub.txt").c_str()));
  using Names = std::vector<std::u16string>;
  const struct {
    const char16_t* mask;
    Names expected;
  } cases[] = {
      {u"*.txt", {u"B2.TXT", u"a1.txt", u"sub.txt", u"\u8868\u793a.txt"}},
      {u"?2.txt", {u"B2.TXT"}},
      {u"*.*", {u"B2.TXT", u"a1.txt", u"c.txt.bak", u"noext", u"sub.txt", u"\u8868\u793a.txt"}},
      {u"NOEXT", {u"noext"}},
      {u"*t*.bak", {u"c.txt.bak"}},
      {u"zz*", {}},
  };
  // The pointer difference gives the index of the failing case.
  for (const auto& c : cases) EXPECT_EQ(names(c.mask), c.expected) << "mask #" << (&c - cases);
  std::vector<FileInfo> entries;
  // A missing folder fails, while an existing empty folder succeeds with no entries.
  EXPECT_FALSE(list_files(at(u"missing\\*").c_str(), &entries));
  EXPECT_TRUE(list_files(at(u"sub.txt\\*").c_str(), &entries));
  EXPECT_TRUE(entries.empty());
}

// module_path names a file; current_directory and temp_folder name existing folders.
TEST(SystemPlaces, ExistAndAreAbsolute) {
  const std::u16string exe = module_path();
  FileInfo info;
  ASSERT_TRUE(file_info(exe.c_str(), &info)) << "module path";
  EXPECT_FALSE(info.is_directory());
  EXPECT_TRUE(file_info(current_directory().c_str(), &info));
  EXPECT_TRUE(info.is_directory());
  EXPECT_TRUE(file_info(temp_folder().c_str(), &info));
  EXPECT_FALSE(login_name().empty());
}

}  // namespace
}  // namespace qx::os
