// Temporary files on Windows: GetTempPathW and GetTempFileNameW, which also creates the file.
#include <windows.h>

#include "os/temp.h"
#include "os/win32/wide_win32.h"

namespace qx::os {

std::u16string temp_folder() {
  wchar_t buf[512];
  const DWORD n = GetTempPathW(500, buf);
  if (n == 0 || n >= 500) return {};
  return win32::from_wide(buf);
}

std::u16string create_temp_file(const std::u16string& folder, const char16_t* prefix) {
  if (folder.empty()) return {};
  wchar_t buf[MAX_PATH + 1];
  const std::u16string pre = std::u16string(prefix ? prefix : u"").substr(0, 3);
  if (!GetTempFileNameW(win32::wide(folder.c_str()), win32::wide(pre.c_str()), 0, buf)) return {};
  return win32::from_wide(buf);
}

}  // namespace qx::os
