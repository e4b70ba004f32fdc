// The developer build over a copy of the demo product tree: the entries and their order, what
// each holds, repeatable output, the status lines, and failures that must not replace a good
// archive.
#include "package/archive_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/status.h"
#include "core/text.h"
#include "core/ui_thread.h"
#include "demo_tree.h"
#include "package/archive_entry.h"
#include "package/entry_contents.h"
#include "package/entry_date.h"
#include "support/ask_recorder.h"

namespace qx {
namespace {

using test::read_file;
using test::write_file;

// The quick build's entries in the order it must write them. FullBuildAddsTheBitmapsAndEveryHeader
// splices its list from the first 7 names and from index 13 ("wininet.ph") on, and the quick test
// reads entries[2] and entries[5] by position, so reordering this list breaks those tests.
const std::vector<std::string> kQuickEntries = {
    "qxwrite.exe", "qxsetup.exe", "qxw2.txt",  "cmdw.txt", "ZDll.dll",  "dic3a.ime", "uninst.bat",
    "text.h",      "text.ph",     "spell.dic", "soundp.h", "wintxc.ph", "winx.ph",   "wininet.ph",
    "textc8.txt",  "txtool.c",    "txmacro.c", "txcust.c", "txcalc.c",  "txiface.c", "txproof.c",
    "txtag.c",     "txspeak.c",   "txlib.c",   "txhtml.c", "txqxw1.c",  "txepub.c",  "txfiler.c"};

// A staging copy of the demo tree with placeholder programs, laid out as the build expects
// below its root: _text/, qxr/qxw2/, hc*.bmp.
class ArchiveBuild : public testing::Test {
 protected:
  // Only _text/ and the hc*.bmp bitmaps are copied. The qxr/qxw2 folders are made one level at a
  // time, and the placeholder editor holds a NUL and binary bytes so that the content comparison
  // covers binary data. The status log is cleared so that each test sees only its own lines.
  void SetUp() override {
    register_ui_thread();
    test::copy_files(root_, test::demo_tree() + "_text/", "*", "_text/");
    test::copy_files(root_, test::demo_tree(), "hc*.bmp", "");
    os::create_directory(test::widen(root_.at("qxr")).c_str());
    os::create_directory(test::widen(root_.at("qxr/qxw2")).c_str());
    ASSERT_TRUE(write_file(root_.at("qxr/qxw2/qxwrite.exe"), std::string("MZ editor\0\x01\x02", 12)));
    ASSERT_TRUE(write_file(root_.at("qxr/qxw2/qxwutl.exe"), "MZ utility"));
    options_.root = root_.path();
    text_clear(status_log());
  }

  // Follows options_, so a test that changes the options reads the archive those options name.
  std::string archive() const { return read_file(build_output_path(options_)); }
  static std::string status() { return std::string(text_contents(status_log()), text_length(status_log())); }

  // Records the questions the build asks; empty means none were asked.
  test::AskRecorder asked_;
  test::TempFolder root_;
  BuildOptions options_;
};

// at_clean_end checks that the walk stopped at the end of the image rather than at an entry it
// could not read.
std::vector<ArchiveEntry> entries_of(const std::string& image) {
  std::vector<ArchiveEntry> out;
  ArchiveView view;
  EXPECT_TRUE(make_archive_view(reinterpret_cast<const uint8_t*>(image.data()), image.size(), &view));
  ArchiveEntry e;
  EntryWalk walk(view);
  while (walk.next(&e)) out.push_back(e);
  EXPECT_TRUE(walk.at_clean_end());
  return out;
}

std::vector<std::string> names_of(const std::vector<ArchiveEntry>& entries) {
  std::vector<std::string> names;
  for (const ArchiveEntry& e : entries) names.emplace_back(e.name);
  return names;
}

TEST_F(ArchiveBuild, QuickBuildHoldsTheListedFilesInOrder) {
  ASSERT_TRUE(build_package_archive(options_));
  EXPECT_EQ(build_output_path(options_), root_.at("qxr/_qxw2_.pak"));
  const std::string image = archive();
  // A signature length equal to the image size shows that nothing trails the signed part.
  EXPECT_EQ(validate_signature(reinterpret_cast<const uint8_t*>(image.data()), image.size()).total_length,
            image.size());
  const std::vector<ArchiveEntry> entries = entries_of(image);
  ASSERT_EQ(names_of(entries), kQuickEntries);

  for (const ArchiveEntry& e : entries) {
    const std::string name(e.name);
    std::string source = root_.at("_text/" + name);
    // Three entries take their bytes from files of other names; every other entry is read from
    // _text/ under its own name.
    if (name == "qxwrite.exe") source = root_.at("qxr/qxw2/qxwrite.exe");
    if (name == "qxsetup.exe") source = root_.at("qxr/qxw2/qxwutl.exe");
    if (name == "dic3a.ime") source = root_.at("_text/dic3.ime");
    std::string contents;
    ASSERT_TRUE(entry_file_bytes(e, &contents)) << name;
    EXPECT_EQ(contents, read_file(source)) << name;
    EXPECT_EQ(e.arc, 1u) << name;
    // DATE is the source's time to the second.
    EXPECT_EQ(parse_entry_date(e.date), test::write_time(source) / 10000000 * 10000000) << name;
  }
  // The dictionary is stored as its bytes under ARC; every other entry is a block.
  const ArchiveEntry& dictionary = entries[5];
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(dictionary.data), dictionary.size),
            read_file(root_.at("_text/dic3.ime")));
  // A block entry starts with CR LF, followed by its "FNAME:" header line.
  EXPECT_EQ(entries[2].data[0], 0x0D);
  EXPECT_EQ(entries[2].header.substr(0, 17), "\r\nFNAME: qxw2.txt");

  const std::string log = status();
  const std::string notes_size = std::to_string(read_file(root_.at("_text/qxw2.txt")).size());
  // Each added file logs its path, its size in parentheses, two spaces and "(1)", ending in CR LF.
  EXPECT_NE(log.find("add " + root_.at("_text/qxw2.txt") + " (" + notes_size + ")  (1)\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(root_.at("qxr/_qxw2_.pak") + "を作成しました\r\n"), std::string::npos);
  EXPECT_TRUE(asked_.asked().empty());
}

// Two builds from unchanged sources must be byte for byte the same.
TEST_F(ArchiveBuild, BuildingTwiceGivesTheSameArchive) {
  ASSERT_TRUE(build_package_archive(options_));
  const std::string first = archive();
  ASSERT_TRUE(build_package_archive(options_));
  EXPECT_EQ(archive(), first);
}

TEST_F(ArchiveBuild, FullBuildAddsTheBitmapsAndEveryHeader) {
  // A folder that matches hc*.bmp must not be taken for a bitmap.
  os::create_directory(test::widen(root_.at("hcfolder.bmp")).c_str());  // folders are not files
  options_.kind = BuildKind::kFull;
  ASSERT_TRUE(build_package_archive(options_));
  // 7 leading names, 10 header and bitmap names, and the 15 from index 13 on make 32 entries.
  std::vector<std::string> expected(kQuickEntries.begin(), kQuickEntries.begin() + 7);
  expected.insert(expected.end(), {"hcmenu.bmp", "hctool.bmp", "text.h", "text.ph", "spell.dic", "soundp.h",
                                   "wintxc.ph", "winx.ph", "wincetxc.ph", "winxce.ph"});
  expected.insert(expected.end(), kQuickEntries.begin() + 13, kQuickEntries.end());
  EXPECT_EQ(names_of(entries_of(archive())), expected);
}

TEST_F(ArchiveBuild, AFailedFileSkipsItsListAndKeepsTheEarlierArchive) {
  ASSERT_TRUE(write_file(build_output_path(options_), "earlier archive"));
  os::delete_file(test::widen(root_.at("qxr/qxw2/qxwutl.exe")).c_str());
  // The missing utility must fail the build while the earlier archive stays in place.
  EXPECT_FALSE(build_package_archive(options_));
  EXPECT_EQ(archive(), "earlier archive");
  // Exactly one question is asked, naming the missing file.
  ASSERT_EQ(asked_.asked(), std::vector<std::string>{"fail: " + root_.at("qxr/qxw2/qxwutl.exe") + "\r\n"});
  const std::string log = status();
  // A file that cannot be read is logged without a size and with "(0)".
  EXPECT_NE(log.find("add " + root_.at("qxr/qxw2/qxwutl.exe") + "  (0)\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("qxw2.txt"), std::string::npos);   // the rest of its list was skipped
  EXPECT_NE(log.find("txfiler.c"), std::string::npos);  // the later lists were not
  EXPECT_EQ(log.find("を作成しました"), std::string::npos);
}

TEST_F(ArchiveBuild, TouchesTheResourceScriptOnlyAfterSuccess) {
  const std::string script = root_.at("_text/text.rc");
  ASSERT_TRUE(write_file(script, "30030 RCDATA \"_qxw2_.pak\"\r\n"));
  // The time is a fixed value well in the past, so any write after it compares greater.
  const uint64_t old_time = 125911584000000000ull;  // 2000-01-01
  ASSERT_TRUE(os::set_file_write_time(test::widen(script).c_str(), old_time));
  os::delete_file(test::widen(root_.at("_text/txfiler.c")).c_str());
  EXPECT_FALSE(build_package_archive(options_));
  // A failed build leaves the script's write time untouched.
  EXPECT_EQ(test::write_time(script), old_time);
  ASSERT_TRUE(write_file(root_.at("_text/txfiler.c"), "/* back */"));
  ASSERT_TRUE(build_package_archive(options_));
  // Only a successful build updates the time, and it leaves the script's content unchanged.
  EXPECT_GT(test::write_time(script), old_time);
  EXPECT_EQ(read_file(script), "30030 RCDATA \"_qxw2_.pak\"\r\n");
}

// The review hook receives this through review_context and appends every path it is shown.
struct Reviewed {
  std::vector<std::string> names;
};
void remember_review(const char* path, const std::string&, void* context) {
  static_cast<Reviewed*>(context)->names.emplace_back(path);
}

TEST_F(ArchiveBuild, ReviewSeesTextFilesOnly) {
  Reviewed reviewed;
  options_.kind = BuildKind::kFull;
  options_.check = true;
  options_.review = remember_review;
  options_.review_context = &reviewed;
  ASSERT_TRUE(build_package_archive(options_));
  auto seen = [&](const std::string& name) {
    for (const std::string& path : reviewed.names) {
      if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(seen("qxw2.txt"));
  EXPECT_TRUE(seen("txfiler.c"));
  EXPECT_FALSE(seen("dic3a.ime"));   // a dictionary
  EXPECT_FALSE(seen("hcmenu.bmp"));  // in the non-text list
  // The 32 entries of the full build, less the dictionary and the two bitmaps, leave 29 reviewed
  // paths.
  EXPECT_EQ(reviewed.names.size(), 32u - 1 - 2);
}

}  // namespace
}  // namespace qx
