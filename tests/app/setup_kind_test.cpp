// The kind an installation starts with, from the " -user" option and the program's name.
#include "app/setup_kind.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(SetupKind, FromTheOptionAndTheProgramName) {
  const struct {
    bool user, under_program_files;
    const char* path;
    Id kind;
  } cases[] = {
      {false, false, "D:\\dl\\qxsetup.exe", QXID("COMMON")},
      {false, false, "D:\\dl\\QXW2SETUP.EXE", QXID("STD")},  // exact: "SETUP" is not "setup"
      {false, false, "D:\\setup\\qxwutl.exe", QXID("STD")},  // only the last component counts
      {false, false, "D:\\dl\\qxwutl.exe", QXID("STD")},
      {false, true, "C:\\Program Files\\QX\\qxsetup.exe", QXID("STD")},
      {true, false, "D:\\dl\\qxsetup.exe", QXID("USER")},
      // "ｓ" is not "s", and a trail byte never starts a match: 83 73 is "ピ" followed by "etup".
      {false, false, "D:\\dl\\\x83setup.exe", QXID("STD")},
      {false, false, "D:\\dl\\セットアップsetup.exe", QXID("COMMON")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(initial_setup_kind(c.user, c.under_program_files, c.path), c.kind) << c.path;
  }
}

}  // namespace
}  // namespace qx
