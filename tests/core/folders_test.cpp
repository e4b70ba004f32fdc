// Special folders and the user configuration folder: where the program lies decides it, and a
// missing per-user settings file starts as a copy of the program folder's default.
#include "core/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/path.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;

// Yields "<null>" for an unknown identifier and releases the text after copying it, so each call
// leaves nothing held.
std::string folder(Id id) {
  Text* t = special_folder(id);
  std::string s = t ? content(t) : "<null>";
  text_release(t);
  return s;
}

std::string internal(const std::u16string& s) {
  return utf16_to_internal(s);
}

TEST(SpecialFolders, ByIdentifier) {
  Text* exe = program_folder();
  const std::string program = content(exe);
  text_release(exe);
  const std::string qx = folder(QXID("QX"));
  // The QX folder is a proper prefix of the program folder, so it is some folder above it, and it
  // ends in a separator.
  EXPECT_EQ(program.substr(0, qx.size()), qx);
  EXPECT_NE(program.size(), qx.size());
  EXPECT_TRUE(qx.back() == '\\' || qx.back() == '/');
  EXPECT_EQ(folder(QXID("CD")), internal(os::current_directory()));
  EXPECT_NE(folder(QXID("LOGIN")), "<null>");
  // An unknown identifier and 0 both give no folder.
  EXPECT_EQ(folder(QXID("NOSUCH")), "<null>");
  EXPECT_EQ(folder(0), "<null>");
  const std::string user = folder(QXID("USER"));
  EXPECT_TRUE(user.back() == '\\' || user.back() == '/');
  // Without a per-user configuration, the user folder is the QX folder itself.
  if (!user_config_is_per_user()) {
    EXPECT_EQ(user, qx);
  }
  for (Id id : {QXID("DESK"), QXID("MYDOC"), QXID("APDAT"), QXID("APDATC"), QXID("PFILES"), QXID("STARTP"),
                QXID("STARTC")}) {
    const std::string f = folder(id);
    // A folder the platform lacks may be null; any other folder must be absolute.
    EXPECT_TRUE(f == "<null>" || path_is_absolute(f.c_str()) || f[0] == '/') << f;
  }
}

TEST(SpecialFolders, InsideAFolderMeansAtASeparator) {
  const struct {
    std::u16string path, folder;
    bool inside;
  } cases[] = {
      {u"C:\\Program Files\\QX\\", u"C:\\Program Files", true},
      {u"c:\\PROGRAM FILES\\qx", u"C:\\Program Files\\", true},
      {u"C:\\Program Files", u"C:\\Program Files", true},
      {u"C:\\Program Files (x86)\\QX", u"C:\\Program Files", false},
      {u"C:\\Prog", u"C:\\Program Files", false},
      {u"C:\\x", u"", false},
  };
  // Matching ignores letter case and a trailing separator, and an equal path counts as inside. A
  // prefix that stops mid-name, as with "Program Files (x86)" or "Prog", does not count, and an
  // empty folder contains nothing.
  for (const auto& c : cases) EXPECT_EQ(path_is_inside(c.path, c.folder), c.inside) << internal(c.path);
}

#ifndef _WIN32
// The shell folders of POSIX can be pointed anywhere through QX_FOLDER_<number>.
class PerUserConfig : public ::testing::Test {
 protected:
  void SetUp() override {
    // A temporary file yields a unique name; it is deleted, and a folder is created under that
    // name.
    const std::u16string tmp = os::create_temp_file(os::temp_folder(), u"qxc");
    ASSERT_FALSE(tmp.empty());
    os::delete_file(tmp.c_str());
    app_data_ = internal(tmp);
    ASSERT_TRUE(create_folder(app_data_.c_str()));
    Text* qx = special_folder(QXID("QX"));
    program_dir_ = content(qx);
    text_release(qx);
    // The program folder's parent plays the program-files folder.
    const std::string parent = program_dir_.substr(0, program_dir_.rfind('/', program_dir_.size() - 2));
    setenv("QX_FOLDER_38", parent.c_str(), 1);
    setenv("QX_FOLDER_26", app_data_.c_str(), 1);
    // The overrides take effect only when folders_init reads them again, so it is called after
    // both setenv calls and again in TearDown after they are removed.
    folders_init();
  }
  void TearDown() override {
    unsetenv("QX_FOLDER_38");
    unsetenv("QX_FOLDER_26");
    folders_init();
    for (const std::string& f : created_) os::delete_file(internal_to_utf16(f.c_str()).c_str());
    // Folders are removed innermost first, after the files in them are deleted, because a folder
    // must be empty before it can be removed.
    os::remove_directory(internal_to_utf16((app_data_ + "/QXSoftware/QXW2com").c_str()).c_str());
    os::remove_directory(internal_to_utf16((app_data_ + "/QXSoftware").c_str()).c_str());
    os::remove_directory(internal_to_utf16(app_data_.c_str()).c_str());
  }
  void write(const std::string& path, const char* data) {
    // The path is recorded before the write, so TearDown deletes it even if the assertion fails.
    // Exactly 4 bytes are written, the length of every data string used here.
    created_.push_back(path);
    ASSERT_TRUE(os::write_whole_file(internal_to_utf16(path.c_str()).c_str(), data, 4));
  }

  std::string app_data_, program_dir_;
  std::vector<std::string> created_;
};

TEST_F(PerUserConfig, LivesInApplicationDataAndCopiesDefaultsOnFirstUse) {
  const std::string config = app_data_ + "/QXSoftware/QXW2com/";
  EXPECT_TRUE(user_config_is_per_user());
  EXPECT_EQ(folder(QXID("USER")), config);
  // By this point the per-user configuration folder exists on disk.
  EXPECT_EQ(classify_path((app_data_ + "/QXSoftware/QXW2com").c_str()), QXID("FOLDER"));
  // The bare scheme resolves to the configuration folder without its trailing separator.
  EXPECT_EQ(internal(resolve_path("qxcfg://")), config.substr(0, config.size() - 1));

  write(program_dir_ + "qx_default.key", "dflt");
  // The copy that the next resolve makes is listed for deletion in TearDown.
  created_.push_back(config + "qx_default.key");
  // Resolving a name missing from the configuration folder copies the program folder's default
  // file there, as the read below confirms.
  EXPECT_EQ(internal(resolve_path("qxcfg://qx_default.key")), config + "qx_default.key");
  std::string copied;
  EXPECT_TRUE(os::read_whole_file(internal_to_utf16((config + "qx_default.key").c_str()).c_str(), &copied));
  EXPECT_EQ(copied, "dflt");

  write(config + "own.key", "mine");
  write(program_dir_ + "own.key", "dflt");
  resolve_path("qxcfg://own.key");  // an existing per-user file is kept
  EXPECT_TRUE(os::read_whole_file(internal_to_utf16((config + "own.key").c_str()).c_str(), &copied));
  EXPECT_EQ(copied, "mine");

  // A name that leaves the configuration folder is resolved, but nothing is copied there.
  write(program_dir_ + "escape.key", "dflt");
  // A name with ".." resolves one level up, into the QXSoftware folder. The copy would land
  // outside the configuration folder, so none is made.
  const std::string outside = internal(resolve_path("qxcfg://../escape.key"));
  EXPECT_EQ(outside, app_data_ + "/QXSoftware/escape.key");
  EXPECT_FALSE(path_exists(outside.c_str()));
}
#endif

}  // namespace
}  // namespace qx
