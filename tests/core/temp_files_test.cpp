// Temporary names and copies: unique empty files, copies bearing the source's extension and
// recorded only when written, and nothing recorded when the temporary folder is unusable.
#include "core/temp_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/path.h"
#include "core/wide.h"
#include "os/files.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;

// An empty value removes the variable instead of setting it to empty. Restoring a saved empty
// string therefore brings back a variable that was absent before the test.
void set_env(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  if (*value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}

// The internal path is converted to UTF-16 for the os layer. A missing or unreadable file yields
// "<unreadable>", so it never matches an expected "" for an empty file.
std::string read(const std::string& path) {
  std::string data;
  return os::read_whole_file(internal_to_utf16(path.c_str()).c_str(), &data) ? data : "<unreadable>";
}

TEST(TempFiles, NamesAreNewEmptyFiles) {
  // The ".txt" request still reserves a name ending in ".tmp". The returned name is that reserved
  // name with ".txt" added, which the next four checks rely on.
  Text* a = temp_file_name(".tmp");
  Text* b = temp_file_name(".txt");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const std::string first = content(a), second = content(b);
  EXPECT_EQ(std::string(path_file_name(a)).substr(0, 3), "txo");
  EXPECT_EQ(first.substr(first.size() - 4), ".tmp");
  EXPECT_EQ(second.substr(second.size() - 8), ".tmp.txt");
  // Each call reserves its own base name, so dropping ".txt" from the second name must not give
  // the first.
  EXPECT_NE(first, second.substr(0, second.size() - 4));
  EXPECT_EQ(read(first), "");
  EXPECT_EQ(classify_path(second.c_str()), QXID("FILEN"));  // the name that holds it is reserved
  os::delete_file(internal_to_utf16(first.c_str()).c_str());
  // Only the ".tmp" base exists on disk, so cleanup deletes that base and not the ".txt" name.
  os::delete_file(internal_to_utf16(second.substr(0, second.size() - 4).c_str()).c_str());
  text_release(a);
  text_release(b);
}

TEST(TempFiles, CopiesBearTheSourceExtensionAndAreRecorded) {
  text_clear(temp_copies());
  Text* jpg = write_temp_copy("pics\\photo.jpg", "\xFF\xD8\x00\x01", 4);
  Text* bare = write_temp_copy("README", "x", 1);
  ASSERT_NE(jpg, nullptr);
  ASSERT_NE(bare, nullptr);
  const std::string path = content(jpg), plain = content(bare);
  EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
  EXPECT_EQ(read(path), std::string("\xFF\xD8\x00\x01", 4));
  EXPECT_EQ(std::string(path_extension(bare)), "");
  EXPECT_EQ(read(plain), "x");
  EXPECT_EQ(classify_path((path.substr(0, path.size() - 4) + ".tmp").c_str()), QXID("FILEN"));
  // Each written copy adds one record to the list, in call order: the source name, a tab, the
  // temporary path, then CRLF.
  EXPECT_EQ(content(temp_copies()), "pics\\photo.jpg\t" + path + "\r\nREADME\t" + plain + "\r\n");
  delete_temp_copies();
  EXPECT_EQ(classify_path(path.c_str()), QXID("FILEN"));
  EXPECT_EQ(classify_path(plain.c_str()), QXID("FILEN"));
  EXPECT_EQ(content(temp_copies()), "");
  text_release(jpg);
  text_release(bare);
}

TEST(TempFiles, AnUnusableTemporaryFolderRecordsNothing) {
  // All three variables point at a folder that does not exist, so whichever one the lookup uses
  // fails. The saved values are restored at the end.
  const char* names[] = {"TMPDIR", "TMP", "TEMP"};
  std::string saved[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    saved[i] = v ? v : "";
    set_env(names[i], "/qx-no-such-folder/x");
  }
  text_clear(temp_copies());
  EXPECT_EQ(temp_file_name(".tmp"), nullptr);
  EXPECT_EQ(write_temp_copy("a.txt", "data", 4), nullptr);
  // A failed copy must not leave a record behind.
  EXPECT_EQ(content(temp_copies()), "");
  for (int i = 0; i < 3; ++i) set_env(names[i], saved[i].c_str());
}

}  // namespace
}  // namespace qx
