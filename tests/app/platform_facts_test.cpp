// The platform facts: version flags, and whether the program lies inside a folder.
#include "app/platform_facts.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(PlatformFacts, VersionFlags) {
  const struct {
    unsigned major, minor;
    bool probe;
    bool nt6, nt61, nt63, meiryo;
  } cases[] = {
      {5, 1, true, false, false, false, false}, {6, 0, false, true, false, false, false},
      {6, 0, true, true, false, false, true},  // version 6.0 asks the font probe
      {6, 1, false, true, true, false, true},   {6, 2, false, true, true, false, true},
      {6, 3, false, true, true, true, true},    {10, 0, false, true, true, true, true},
  };
  for (const auto& c : cases) {
    PlatformFacts f;
    apply_version(&f, c.major, c.minor, c.probe);
    EXPECT_EQ(f.nt6, c.nt6) << c.major << "." << c.minor;
    EXPECT_EQ(f.nt61, c.nt61) << c.major << "." << c.minor;
    EXPECT_EQ(f.nt63, c.nt63) << c.major << "." << c.minor;
    EXPECT_EQ(f.meiryo_default, c.meiryo) << c.major << "." << c.minor;
  }
}

TEST(PlatformFacts, PathUnderFolder) {
  const struct {
    const char* path;
    const char* folder;
    bool under;
  } cases[] = {
      {"C:\\Program Files\\QX\\qxsetup.exe", "C:\\Program Files", true},
      {"c:\\program files\\QX\\qxsetup.exe", "C:\\PROGRAM FILES", true},
      {"C:\\Program Files\\QX\\qxsetup.exe", "C:\\Program Files\\", true},
      {"C:\\Program Files", "C:\\Program Files", false},  // the folder itself is not inside it
      {"C:\\Program Files (x86)\\QX\\a.exe", "C:\\Program Files", false},
      {"D:\\Tools\\qxsetup.exe", "C:\\Program Files", false},
      {"C:\\ソフト\\QX\\a.exe", "C:\\ソフト", true},
      // "ソ" is 83 5C and "ア" is 83 41: a trail byte that reads as a letter is never folded.
      {"C:\\\x83\x61\\a.exe", "C:\\\x83\x41", false},
      {"C:\\x", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(path_under_folder(c.path, c.folder), c.under) << c.path << " in " << c.folder;
}

}  // namespace
}  // namespace qx
