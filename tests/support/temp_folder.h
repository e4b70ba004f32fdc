// What tests that work on files share: a fresh folder in the temporary folder, removed with its
// contents afterwards (read-only files included), and small file helpers. Paths are ASCII here,
// so the internal encoding and UTF-16 differ only in width.
#pragma once

#include <gtest/gtest.h>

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
inline bool exists(const std::string& path) {
  return os::path_exists(widen(path).c_str());
}
inline uint64_t write_time(const std::string& path) {
  os::FileInfo info;
  return os::file_info(widen(path).c_str(), &info) ? info.write_time : 0;
}

class TempFolder {
 public:
  explicit TempFolder(const char16_t* prefix = u"qxt") {
    const std::u16string tmp = os::create_temp_file(os::temp_folder(), prefix);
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

 private:
  static void remove_tree(const std::u16string& dir) {
    std::vector<os::FileInfo> entries;
    os::list_files((dir + u"*").c_str(), &entries);
    for (const os::FileInfo& e : entries) {
      const std::u16string p = dir + e.name;
      if (e.is_directory()) {
        remove_tree(p + u"/");
      } else {
        os::set_file_attributes(p.c_str(), os::kAttrNormal);
        os::delete_file(p.c_str());
      }
    }
    os::remove_directory(dir.c_str());
  }

  std::string path_;
};

}  // namespace qx::test
