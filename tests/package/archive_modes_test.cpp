// Writing entries to files and the setup window's walks: the destination list, the release
// notes, the program's date.
#include "package/archive_modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_fixture.h"
#include "core/status.h"
#include "core/temp_files.h"
#include "core/ui_thread.h"
#include "package/entry_destination.h"
#include "package/entry_file.h"
#include "support/ask_recorder.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using test::archive_of;
using test::compressed_entry;
using test::entry_bytes;
using test::entry_header;
using test::plain_entry;

// Each test starts with the UI thread registered and the status log empty, so status() holds only
// what that test's calls wrote. Messages raised during a test are read back from asked_.
class ArchiveModes : public testing::Test {
 protected:
  void SetUp() override {
    register_ui_thread();
    text_clear(status_log());
  }
  // Copies the log by its length rather than up to a NUL, so an exact comparison sees every byte
  // written.
  static std::string status() { return std::string(text_contents(status_log()), text_length(status_log())); }
  // gtest's ASSERT macros need a void function, so a refused image is only reported here and a
  // default view is returned.
  ArchiveView view_of(const std::string& image) {
    ArchiveView view;
    EXPECT_TRUE(make_archive_view(test::bytes(image), image.size(), &view));
    return view;
  }
  ArchiveEntry entry_of(const std::string& image) {
    ArchiveEntry e;
    EntryWalk walk(view_of(image));
    EXPECT_TRUE(walk.next(&e));
    return e;
  }

  test::AskRecorder asked_;
};

TEST_F(ArchiveModes, DestinationsFollowTheNameClasses) {
  const struct {
    const char* name;
    std::vector<std::string> places;
  } cases[] = {
      {"qxwrite.exe", {""}},
      {"txtool.c", {"textc\\system\\"}},
      {"txplugin.c", {"textc\\sample\\", "sample\\"}},
      {"editor.txz", {"sample\\", ""}},
      {"photo.JPG", {"sample\\"}},
      {"HCmenu.bmp", {"sample\\"}},
      {"logo.bmp", {""}},
      {"winx.png", {"imgw\\"}},
      {"Icon.png", {"imgw\\"}},
      {"logo.png", {""}},
  };
  for (const auto& c : cases) {
    EntryDestination out[2];
    const int n = entry_destinations(c.name, out);
    std::vector<std::string> places;
    for (int i = 0; i < n; ++i) places.emplace_back(out[i].subfolder);
    EXPECT_EQ(places, c.places) << c.name;
  }
  // Both destinations of txplugin.c carry fixed_time; the single one of txtool.c does not.
  EntryDestination out[2];
  entry_destinations("txplugin.c", out);
  EXPECT_TRUE(out[0].fixed_time && out[1].fixed_time);
  entry_destinations("txtool.c", out);
  EXPECT_FALSE(out[0].fixed_time);
}

// The count is of lines, not entries: qxwrite.exe gives one, txplugin.c two, ..\evil.exe none and
// winx.png one, so 4. Each line is the base folder, the subfolder and the name, ended by CRLF.
TEST_F(ArchiveModes, ListsEveryDestinationOfPlainNames) {
  const std::string image = archive_of(plain_entry("qxwrite.exe", "x") + plain_entry("txplugin.c", "y") +
                                       plain_entry("..\\evil.exe", "z") + plain_entry("winx.png", "w"));
  EXPECT_EQ(list_archive_destinations(view_of(image), "C:\\QX\\"), 4);
  EXPECT_EQ(status(),
            "C:\\QX\\qxwrite.exe\r\nC:\\QX\\textc\\sample\\txplugin.c\r\nC:\\QX\\sample\\txplugin.c\r\n"
            "C:\\QX\\imgw\\winx.png\r\n");
}

// The notes are the decompressed qxw2.txt entry, byte for byte, and the date comes from the DATE
// field of qxwrite.exe. An archive with neither yields false and 0.
TEST_F(ArchiveModes, ReleaseNotesAndProgramDate) {
  const std::string notes = "リリースノート\r\n＿∥.a.help.setup∥＿\r\nhelp\r\n";
  const std::string image =
      archive_of(entry_bytes(entry_header("qxwrite.exe", 1, 0, "14 Nov 2023 18:43:58 +0900"), "x") +
                 compressed_entry("qxw2.txt", notes));
  std::string out;
  ASSERT_TRUE(archive_release_notes(view_of(image), &out));
  EXPECT_EQ(out, notes);
  EXPECT_EQ(archive_program_date(view_of(image)), 133444286380000000ull);

  const std::string bare = archive_of(plain_entry("qxwrite.exe", "x"));
  EXPECT_FALSE(archive_release_notes(view_of(bare), &out));
  EXPECT_EQ(archive_program_date(view_of(bare)), 0u);
}

TEST_F(ArchiveModes, ImagesGoToRecordedTemporaryFiles) {
  const std::string image =
      archive_of(compressed_entry("winx.png", "PNG bytes") + plain_entry("Photo.JPG", "JPG") +
                 plain_entry("notes.txt", "text") + plain_entry("..\\up.png", "refused") +
                 entry_bytes(entry_header("bad.png", 4, 1), "junk"));
  delete_temp_copies();
  EXPECT_EQ(write_archive_images(view_of(image)), 2);
  const std::string list(text_contents(temp_copies()), text_length(temp_copies()));
  std::vector<std::pair<std::string, std::string>> copies;  // name, path
  for (size_t pos = 0; pos < list.size();) {
    const size_t tab = list.find('\t', pos), end = list.find("\r\n", pos);
    copies.emplace_back(list.substr(pos, tab - pos), list.substr(tab + 1, end - tab - 1));
    pos = end + 2;
  }
  ASSERT_EQ(copies.size(), 2u) << list;
  EXPECT_EQ(copies[0].first, "winx.png");
  EXPECT_TRUE(copies[0].second.ends_with(".png")) << copies[0].second;
  EXPECT_EQ(test::read_file(copies[0].second), "PNG bytes");
  EXPECT_EQ(copies[1].first, "Photo.JPG");
  EXPECT_TRUE(copies[1].second.ends_with(".JPG")) << copies[1].second;
  EXPECT_EQ(test::read_file(copies[1].second), "JPG");
  // The recorded files are gone after this call, so reading one gives the helper's failure text.
  delete_temp_copies();
  EXPECT_EQ(test::read_file(copies[0].second), "<unreadable>");
}

// The compressed entry is decoded into the file, its write time is set to the given value and its
// path is logged. dic3a.ime under ARC 1 is written as its stored bytes, and neither write raises a
// message.
TEST_F(ArchiveModes, WritesAnEntryWithItsTime) {
  test::TempFolder dir;
  const std::string image = archive_of(compressed_entry("a.txt", "contents contents contents"));
  ASSERT_TRUE(write_entry_to_file(dir.at("a.txt").c_str(), entry_of(image), 133444286380000000ull));
  EXPECT_EQ(test::read_file(dir.at("a.txt")), "contents contents contents");
  EXPECT_EQ(test::write_time(dir.at("a.txt")), 133444286380000000ull);
  EXPECT_EQ(status(), dir.at("a.txt") + "\r\n");

  const std::string dictionary = archive_of(entry_bytes(entry_header("dic3a.ime", 4, 1), "DICT"));
  ASSERT_TRUE(write_entry_to_file(dir.at("dic3a.ime").c_str(), entry_of(dictionary), 0));
  EXPECT_EQ(test::read_file(dir.at("dic3a.ime")), "DICT");
  EXPECT_TRUE(asked_.asked().empty());
}

// The damaged block raises no message, and each uncreatable path raises one. Only the .PDF name
// adds the reader hint, and no failure writes to the status log.
TEST_F(ArchiveModes, FailuresLeaveTheDestinationAlone) {
  test::TempFolder dir;
  ASSERT_TRUE(test::write_file(dir.at("kept.txt"), "installed before"));
  // A damaged block: no message, the installed file stays whole.
  const std::string damaged = archive_of(entry_bytes(entry_header("kept.txt", 12, 1), "not a block!"));
  EXPECT_FALSE(write_entry_to_file(dir.at("kept.txt").c_str(), entry_of(damaged), 0));
  EXPECT_EQ(test::read_file(dir.at("kept.txt")), "installed before");
  EXPECT_TRUE(asked_.asked().empty());
  // A destination that cannot be created: the message, with the reader hint for PDF files.
  const std::string good = archive_of(plain_entry("x", "x"));
  EXPECT_FALSE(write_entry_to_file(dir.at("missing/a.txt").c_str(), entry_of(good), 0));
  EXPECT_FALSE(write_entry_to_file(dir.at("missing/b.PDF").c_str(), entry_of(good), 0));
  ASSERT_EQ(asked_.asked().size(), 2u);
  EXPECT_EQ(asked_.asked()[0], dir.at("missing/a.txt") + " が作成できません。\r\n");
  EXPECT_EQ(asked_.asked()[1], dir.at("missing/b.PDF") +
                                   " が作成できません。\r\nPDFのReaderで開いている場合は、閉じてください。");
  EXPECT_EQ(status(), "");
}

}  // namespace
}  // namespace qx
