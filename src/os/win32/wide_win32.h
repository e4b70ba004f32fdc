// UTF-16 paths at the Win32 boundary: char16_t and wchar_t are the same 16-bit units there.
#pragma once

#include <windows.h>

#include <string>

namespace qx::os::win32 {

inline const wchar_t* wide(const char16_t* s) {
  return reinterpret_cast<const wchar_t*>(s);
}
inline std::u16string from_wide(const wchar_t* s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s));
}

}  // namespace qx::os::win32
