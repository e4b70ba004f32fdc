// The carried archive of a program without the resource: "_qxw2_.pak" beside the program,
// read once and kept; an invalid file counts as no archive, and a later call looks again.
#include "package/archive_open.h"

#include <gtest/gtest.h>

#include <string>

#include "archive_fixture.h"
#include "os/files.h"
#include "os/module.h"
#include "package/archive_entry.h"

namespace qx {
namespace {

TEST(ArchiveOpen, ReadsTheFileBesideTheProgramOnce) {
  const std::u16string program = os::module_path();
  ASSERT_FALSE(program.empty());
  const std::u16string path = program.substr(0, program.find_last_of(u"\\/") + 1) + kArchiveFileName;
  auto put = [&](const std::string& bytes) {
    ASSERT_TRUE(os::write_whole_file(path.c_str(), bytes.data(), static_cast<intptr_t>(bytes.size())));
  };

  put(test::archive_of(test::plain_entry("a.txt", "a"), 0));  // an interrupted build
  EXPECT_EQ(open_package_archive(), nullptr);

  put(test::archive_of(test::plain_entry("b.txt", "b")));
  const ArchiveView* view = open_package_archive();
  ASSERT_NE(view, nullptr);
  put("replaced afterwards");  // the archive was read whole and is kept
  EXPECT_EQ(open_package_archive(), view);
  ArchiveEntry entry;
  EXPECT_TRUE(find_entry(*view, "b.txt", &entry));
  os::delete_file(path.c_str());
}

}  // namespace
}  // namespace qx
