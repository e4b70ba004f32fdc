// The qxpak tool as a developer runs it, on a staging copy of the demo product tree: the
// archive it builds verifies and extracts back to the sources byte for byte, builds repeat
// exactly, and bad input gets exit status 1 with the file named on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "../../tests/package/archive_fixture.h"

namespace {

namespace fs = std::filesystem;

// Reads a whole file as bytes; used for the tool's captured output and for comparing extracted
// files with their sources.
std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

struct ToolRun {
  int status;
  std::string out, err;
};

// Each test gets its own temporary folder holding a staging copy of the demo tree named by
// QX_DEMO_TREE; the tool itself is named by QXPAK.
class QxpakTool : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the random seed and the test name, so separate tests do not share a
    // folder; remove_all clears anything left from an earlier run.
    dir_ = fs::temp_directory_path() /
           ("qxpak_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    stage_ = dir_ / "stage";
    fs::create_directories(stage_);
    fs::copy(std::getenv("QX_DEMO_TREE"), stage_, fs::copy_options::recursive);
    fs::create_directories(stage_ / "qxr" / "qxw2");
    // The explicit length 11 keeps the embedded NUL byte, which a C-string constructor would cut
    // off, so binary content is exercised.
    put(stage_ / "qxr/qxw2/qxwrite.exe", std::string("MZ editor\0\x01", 11));
    put(stage_ / "qxr/qxw2/qxwutl.exe", "MZ utility");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool through the shell, with standard output and error redirected to files in the
  // test folder; status is the exit code, or -1 when the process did not exit normally.
  ToolRun qxpak(const std::string& args) const {
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string command =
        std::string(std::getenv("QXPAK")) + " " + args + " >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_, stage_;
};

TEST_F(QxpakTool, BuiltArchiveVerifiesAndExtractsToTheSources) {
  // With --full and no OUT, the archive lands at qxr/_qxw2_.pak under the root.
  ToolRun r = qxpak("build --full --root " + stage_.string());
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path archive = stage_ / "qxr" / "_qxw2_.pak";
  ASSERT_TRUE(fs::exists(archive));
  EXPECT_NE(r.out.find(reinterpret_cast<const char*>(u8"を作成しました")), std::string::npos)
      << r.out;  // UTF-8
  // The tool turns CR LF into LF on the terminal, so no CR may appear.
  EXPECT_EQ(r.out.find('\r'), std::string::npos);

  r = qxpak("verify " + archive.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("32 entries, all sound"), std::string::npos) << r.out;

  r = qxpak("list " + archive.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\t')), "qxwrite.exe");
  // list prints one line per entry, so 32 newlines mean 32 entries, matching the count from
  // verify.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 32);
  // The stored-size column for dic3a.ime must equal the size of its source _text/dic3.ime.
  EXPECT_NE(r.out.find("dic3a.ime\t" + std::to_string(fs::file_size(stage_ / "_text/dic3.ime"))),
            std::string::npos);

  const fs::path out = dir_ / "out";
  r = qxpak("extract " + archive.string() + " " + out.string());
  ASSERT_EQ(r.status, 0) << r.err;
  // These archive names differ from their sources: qxsetup.exe comes from qxwutl.exe and dic3a.ime
  // from dic3.ime, while every other file in _text keeps its own name.
  std::map<std::string, fs::path> sources = {{"qxwrite.exe", stage_ / "qxr/qxw2/qxwrite.exe"},
                                             {"qxsetup.exe", stage_ / "qxr/qxw2/qxwutl.exe"},
                                             {"dic3a.ime", stage_ / "_text/dic3.ime"},
                                             {"hcmenu.bmp", stage_ / "hcmenu.bmp"},
                                             {"hctool.bmp", stage_ / "hctool.bmp"}};
  for (const auto& f : fs::directory_iterator(stage_ / "_text")) {
    if (f.path().filename() != "dic3.ime") sources[f.path().filename().string()] = f.path();
  }
  // The five named files plus every _text file except dic3.ime must make 32, the entry count
  // reported by verify and list.
  ASSERT_EQ(sources.size(), 32u);
  for (const auto& [name, source] : sources) {
    ASSERT_TRUE(fs::exists(out / name)) << name;
    EXPECT_EQ(slurp(out / name), slurp(source)) << name;
    // Times are compared in whole seconds, floored, so a finer source timestamp still matches.
    const auto seconds = [](const fs::path& p) {
      return std::chrono::floor<std::chrono::seconds>(fs::last_write_time(p).time_since_epoch()).count();
    };
    EXPECT_EQ(seconds(out / name), seconds(source)) << name;
  }
  // Exactly 32 files in the output folder, so extraction wrote nothing beyond the entries.
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 32);
}

TEST_F(QxpakTool, BuildingTwiceGivesTheSameArchive) {
  // These builds run without --full and write to the named OUT; the two archives must match byte
  // for byte.
  ASSERT_EQ(qxpak("build --root " + stage_.string() + " " + path("a.pak")).status, 0);
  ASSERT_EQ(qxpak("build --root " + stage_.string() + " " + path("b.pak")).status, 0);
  const std::string a = slurp(path("a.pak"));
  EXPECT_GT(a.size(), 19u);
  EXPECT_EQ(a, slurp(path("b.pak")));
}

TEST_F(QxpakTool, RawBlocksRoundTrip) {
  std::string text;
  // 3000 lines cycling through 50 values repeat heavily, so the compressed block must be smaller
  // than the text.
  for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i % 50) + "\r\n";
  put(path("in.txt"), text);
  ASSERT_EQ(qxpak("compress " + path("in.txt") + " " + path("in.blk")).status, 0);
  EXPECT_LT(fs::file_size(path("in.blk")), text.size());
  ASSERT_EQ(qxpak("decompress " + path("in.blk") + " " + path("back.txt")).status, 0);
  EXPECT_EQ(slurp(path("back.txt")), text);
}

TEST_F(QxpakTool, BadInputFailsNamingTheFile) {
  using qx::test::archive_of;
  using qx::test::plain_entry;
  // Entry 2 climbs out of the folder and entry 3 is a device name; both must be refused while
  // entry 1 is still extracted.
  put(path("hostile.pak"), archive_of(plain_entry("good.txt", "good") + plain_entry("../evil.txt", "evil") +
                                      plain_entry("NUL", "device")));
  const std::string good = archive_of(plain_entry("a.txt", "a"));
  put(path("cut.pak"),
      archive_of(plain_entry("a.txt", "a") + std::string("\x01\x00", 2), static_cast<long>(good.size() + 2)));
  put(path("garbage.blk"), "not a block");

  fs::create_directories(dir_ / "out");
  // out/x does not exist yet, so extract must create it; evil.txt must appear neither in out nor
  // in the test folder.
  ToolRun r = qxpak("extract " + path("hostile.pak") + " " + path("out/x"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(path("hostile.pak") + ": entry 2 \"../evil.txt\": not a plain file name"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("\"NUL\": not a plain file name"), std::string::npos) << r.err;
  EXPECT_EQ(slurp(path("out/x/good.txt")), "good");
  EXPECT_FALSE(fs::exists(path("out/evil.txt")));
  EXPECT_FALSE(fs::exists(path("evil.txt")));

  const struct {
    std::string args, file;
  } failures[] = {
      {"verify " + path("hostile.pak"), path("hostile.pak")},
      {"verify " + path("cut.pak"), path("cut.pak")},
      {"list " + path("cut.pak"), path("cut.pak")},
      {"verify " + path("missing.pak"), path("missing.pak")},
      {"decompress " + path("garbage.blk") + " " + path("x.bin"), path("garbage.blk")},
      {"compress " + path("missing.txt") + " " + path("x.blk"), path("missing.txt")},
  };
  for (const auto& f : failures) {
    r = qxpak(f.args);
    EXPECT_EQ(r.status, 1) << f.args;
    // rfind at position 0 checks that standard error starts with the "qxpak: FILE: " prefix
    // written by fail.
    EXPECT_EQ(r.err.rfind("qxpak: " + f.file + ": ", 0), 0u) << r.err;
  }
  // decompress fails before writing, so its output file never appears.
  EXPECT_FALSE(fs::exists(path("x.bin")));
  EXPECT_EQ(qxpak("frobnicate").status, 1);
}

TEST_F(QxpakTool, FailedBuildWritesNoArchive) {
  // Removing one staged executable makes the build fail; standard error must name that file, and
  // no archive may remain.
  fs::remove(stage_ / "qxr/qxw2/qxwutl.exe");
  const ToolRun r = qxpak("build --root " + stage_.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("fail: " + (stage_ / "qxr/qxw2/qxwutl.exe").string()), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(stage_ / "qxr" / "_qxw2_.pak"));
}

}  // namespace
