// Shell folders on Windows: SHGetFolderPathW from Shfolder.dll, loaded on first use (shell32's
// own export where that library is missing); the user name from GetUserNameW.
#include <windows.h>

#include "os/special_folders.h"
#include "os/win32/wide_win32.h"

namespace qx::os {
namespace {

using GetFolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

GetFolderPath find_function() {
  for (const wchar_t* library : {L"shfolder.dll", L"shell32.dll"}) {
    if (HMODULE m = LoadLibraryW(library)) {
      if (auto f = reinterpret_cast<GetFolderPath>(
              reinterpret_cast<void*>(GetProcAddress(m, "SHGetFolderPathW")))) {
        return f;
      }
    }
  }
  return nullptr;
}

}  // namespace

std::u16string shell_folder(ShellFolder folder) {
  static const GetFolderPath get = find_function();
  wchar_t buf[MAX_PATH + 1] = {};
  if (!get || FAILED(get(nullptr, static_cast<int>(folder), nullptr, 0, buf))) return {};
  std::u16string path = win32::from_wide(buf);
  if (path.size() > 3 && (path.back() == u'\\' || path.back() == u'/')) path.pop_back();
  return path;
}

std::u16string login_name() {
  wchar_t buf[257];
  DWORD n = 257;
  return GetUserNameW(buf, &n) ? win32::from_wide(buf) : std::u16string();
}

}  // namespace qx::os
