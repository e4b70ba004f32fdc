// Temporary files on POSIX: $TMPDIR (or /tmp) and mkstemps.
#include <stdlib.h>
#include <unistd.h>

#include "os/posix/native_path_posix.h"
#include "os/temp.h"

namespace qx::os {

// Always ends in '/'; an empty TMPDIR counts as unset.
std::u16string temp_folder() {
  const char* dir = getenv("TMPDIR");
  std::u16string folder = posix::from_native(dir && *dir ? dir : "/tmp");
  if (folder.back() != u'/') folder += u'/';
  return folder;
}

// Creates and closes an empty file holding at most three prefix units and six random characters;
// mkstemps keeps the 4-character .tmp suffix fixed. Empty on failure.
std::u16string create_temp_file(const std::u16string& folder, const char16_t* prefix) {
  std::string path = posix::to_native(folder.c_str());
  if (path.empty()) return {};
  if (path.back() != '/') path += '/';
  path += posix::to_native(std::u16string(prefix ? prefix : u"").substr(0, 3).c_str());
  path += "XXXXXX.tmp";
  const int fd = mkstemps(path.data(), 4);
  if (fd < 0) return {};
  close(fd);
  return posix::from_native(path.c_str());
}

}  // namespace qx::os
