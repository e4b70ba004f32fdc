// A fresh folder in the temporary folder for one test, removed with its contents afterwards,
// and the few file helpers the package tests share. Paths are ASCII here, so the internal
// encoding and UTF-16 differ only in width.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "os/files.h"
#include "os/temp.h"

namespace qx::test {

inline std::u16string widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}
inline std::string narrow(const std::u16string& ascii) {
  return std::string(ascii.begin(), ascii.end());
}

inline std::string read_file(const std::string& path) {
  std::string out;
  return os::read_whole_file(widen(path).c_str(), &out) ? out : "<unreadable>";
}
inline bool write_file(const std::string& path, const std::string& data) {
  return os::write_whole_file(widen(path).c_str(), data.data(), static_cast<intptr_t>(data.size()));
}
inline uint64_t write_time(const std::string& path) {
  os::FileInfo info;
  return os::file_info(widen(path).c_str(), &info) ? info.write_time : 0;
}

// The demo product tree of the repository ("<data>/demo/").
inline std::string demo_tree() {
  const char* data = std::getenv("QX_TEST_DATA");
  return std::string(data ? data : ".") + "/../../data/demo/";
}

class TempFolder {
 public:
  TempFolder() {
    const std::u16string tmp = os::create_temp_file(os::temp_folder(), u"qxp");
    os::delete_file(tmp.c_str());
    path_ = narrow(tmp) + ".d/";
    EXPECT_TRUE(os::create_directory(widen(path_).c_str()));
  }
  ~TempFolder() { remove_tree(widen(path_)); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending in a separator.
  const std::string& path() const { return path_; }
  std::string at(const std::string& name) const { return path_ + name; }

  // Copies the files (not folders) matching pattern in from (ending in a separator) into the
  // folder below this one named to ("" for this one itself).
  void copy_files(const std::string& from, const std::string& pattern, const std::string& to) const {
    if (!to.empty()) os::create_directory(widen(at(to)).c_str());
    std::vector<os::FileInfo> files;
    ASSERT_TRUE(os::list_files(widen(from + pattern).c_str(), &files));
    for (const os::FileInfo& f : files) {
      if (f.is_directory()) continue;
      ASSERT_TRUE(
          os::copy_file(widen(from).append(f.name).c_str(), widen(at(to)).append(f.name).c_str(), true));
    }
  }

 private:
  static void remove_tree(const std::u16string& dir) {
    std::vector<os::FileInfo> entries;
    os::list_files((dir + u"*").c_str(), &entries);
    for (const os::FileInfo& e : entries) {
      const std::u16string p = dir + e.name;
      if (e.is_directory()) {
        remove_tree(p + u"/");
      } else {
        os::delete_file(p.c_str());
      }
    }
    os::remove_directory(dir.c_str());
  }

  std::string path_;
};

}  // namespace qx::test
