// What only Windows does with files: share modes that refuse other opens, and a replace that
// keeps the replaced file's attributes.
#include <gtest/gtest.h>

#include <string>

#include "os/files.h"
#include "os/temp.h"

namespace qx::os {
namespace {

// The length comes from char_traits, so the terminating NUL is not written. EXPECT is used because
// ASSERT cannot be used in a function that returns a value. The caller deletes the file.
std::u16string new_file(const char* data) {
  const std::u16string path = create_temp_file(temp_folder(), u"qxw");
  EXPECT_TRUE(
      write_whole_file(path.c_str(), data, static_cast<intptr_t>(std::char_traits<char>::length(data))));
  return path;
}

TEST(FilesWin32, ShareModesRefuseOtherOpens) {
  const std::u16string p = new_file("x");
  // A kDenyWrite holder lets in a second reader with the same share mode but refuses a read-write
  // open.
  const FileHandle deny_write = open_file(p.c_str(), FileMode::kRead, FileShare::kDenyWrite);
  ASSERT_NE(deny_write, kNoFile);
  EXPECT_EQ(open_file(p.c_str(), FileMode::kReadWrite), kNoFile);
  const FileHandle shared_reader = open_file(p.c_str(), FileMode::kRead, FileShare::kDenyWrite);
  EXPECT_NE(shared_reader, kNoFile);
  close_file(shared_reader);
  close_file(deny_write);
  // kExclusive refuses even a reader that shares everything.
  const FileHandle exclusive = open_file(p.c_str(), FileMode::kRead, FileShare::kExclusive);
  ASSERT_NE(exclusive, kNoFile);
  EXPECT_EQ(open_file(p.c_str(), FileMode::kRead, FileShare::kAll), kNoFile);
  close_file(exclusive);
  delete_file(p.c_str());
}

TEST(FilesWin32, RewritingKeepsTheAttributes) {
  const std::u16string p = new_file("old");
  ASSERT_TRUE(set_file_attributes(p.c_str(), kAttrHidden));
  FileInfo before;
  ASSERT_TRUE(file_info(p.c_str(), &before));
  ASSERT_TRUE(before.attributes & kAttrHidden);
  // The hidden attribute must survive the whole-file rewrite.
  ASSERT_TRUE(write_whole_file(p.c_str(), "new", 3));
  FileInfo info;
  ASSERT_TRUE(file_info(p.c_str(), &info));
  EXPECT_TRUE(info.attributes & kAttrHidden);
  std::string data;
  EXPECT_TRUE(read_whole_file(p.c_str(), &data));
  EXPECT_EQ(data, "new");
  // The attribute is cleared before the delete as cleanup; the results are not checked.
  set_file_attributes(p.c_str(), kAttrNormal);
  delete_file(p.c_str());
}

}  // namespace
}  // namespace qx::os
