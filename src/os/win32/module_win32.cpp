// The running program's path on Windows: GetModuleFileNameW, with a buffer grown until it fits.
#include <windows.h>

#include "os/module.h"
#include "os/win32/wide_win32.h"

namespace qx::os {

std::u16string module_path() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return win32::from_wide(buf.c_str());
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

}  // namespace qx::os
