// What the package tests share besides the temporary folder: the demo product tree of the
// repository and copying parts of it into a test's folder.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qx::test {

// The demo product tree of the repository ("<data>/demo/").
inline std::string demo_tree() {
  const char* data = std::getenv("QX_TEST_DATA");
  return std::string(data ? data : ".") + "/../../data/demo/";
}

// Copies the files (not folders) matching pattern in from (ending in a separator) into the
// folder to ("" for the test folder itself) below the test folder.
inline void copy_files(const TempFolder& folder, const std::string& from, const std::string& pattern,
                       const std::string& to) {
  if (!to.empty()) os::create_directory(widen(folder.at(to)).c_str());
  std::vector<os::FileInfo> files;
  ASSERT_TRUE(os::list_files(widen(from + pattern).c_str(), &files));
  for (const os::FileInfo& f : files) {
    if (f.is_directory()) continue;
    ASSERT_TRUE(
        os::copy_file(widen(from).append(f.name).c_str(), widen(folder.at(to)).append(f.name).c_str(), true));
  }
}

}  // namespace qx::test
