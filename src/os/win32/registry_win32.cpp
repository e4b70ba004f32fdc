// The registry through advapi32: keys opened and created with full access, REG_SZ values with
// the terminating NUL counted, REG_DWORD values.
#include <windows.h>

#include "os/registry.h"

namespace qx::os {
namespace {

HKEY hkey(intptr_t handle) {
  return reinterpret_cast<HKEY>(handle);
}
intptr_t handle_of(HKEY key) {
  return reinterpret_cast<intptr_t>(key);
}
// Null and empty names both become null, which the registry calls take as the key's default
// (unnamed) value.
const wchar_t* wide(const char16_t* s) {
  return reinterpret_cast<const wchar_t*>(s && *s ? s : nullptr);
}
// Copies unit by unit, because a string_view need not end in NUL and the API needs a
// NUL-terminated string.
std::wstring wide(std::u16string_view s) {
  return std::wstring(s.begin(), s.end());
}

}  // namespace

// The predefined roots are not owned, so close never passes them to RegCloseKey.
RegistryKey::RegistryKey(RegistryRoot root) : owned_(false) {
  switch (root) {
    case RegistryRoot::kClassesRoot:
      handle_ = handle_of(HKEY_CLASSES_ROOT);
      break;
    case RegistryRoot::kCurrentUser:
      handle_ = handle_of(HKEY_CURRENT_USER);
      break;
    case RegistryRoot::kLocalMachine:
      handle_ = handle_of(HKEY_LOCAL_MACHINE);
      break;
  }
}

// handle_ is zeroed in every case, so a second close does nothing.
void RegistryKey::close() {
  if (handle_ && owned_) RegCloseKey(hkey(handle_));
  handle_ = 0;
}

// On failure, returns a default key whose zero handle makes every later call on it fail.
RegistryKey RegistryKey::open(std::u16string_view path) const {
  HKEY key = nullptr;
  if (!handle_ || RegOpenKeyExW(hkey(handle_), wide(path).c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return RegistryKey();
  return RegistryKey(handle_of(key), true);
}

// Opens the key if it exists, otherwise creates it. Non-volatile keys persist.
RegistryKey RegistryKey::create(std::u16string_view path) const {
  HKEY key = nullptr;
  if (!handle_ || RegCreateKeyExW(hkey(handle_), wide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return RegistryKey();
  return RegistryKey(handle_of(key), true);
}

bool RegistryKey::set_string(const char16_t* name, std::u16string_view value) const {
  const std::wstring data = wide(value);
  // The size counts the terminating NUL: "ab" is stored as (2 + 1) * 2 = 6 bytes.
  const DWORD bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  return handle_ && RegSetValueExW(hkey(handle_), wide(name), 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(data.c_str()), bytes) == ERROR_SUCCESS;
}

bool RegistryKey::set_dword(const char16_t* name, uint32_t value) const {
  const DWORD data = value;
  return handle_ && RegSetValueExW(hkey(handle_), wide(name), 0, REG_DWORD,
                                   reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

// The first query asks only for the type and size. REG_EXPAND_SZ values are returned unexpanded.
bool RegistryKey::get_string(const char16_t* name, std::u16string* out) const {
  DWORD type = 0;
  DWORD bytes = 0;
  if (!handle_ ||
      RegQueryValueExW(hkey(handle_), wide(name), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return false;
  // One unit more than reported, so a value stored without a NUL still ends in one. For example, 6
  // bytes give 4 units.
  std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
  if (RegQueryValueExW(hkey(handle_), wide(name), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                       &bytes) != ERROR_SUCCESS)
    return false;
  // The stored length may or may not count a NUL; the value ends at the first one.
  data.resize(bytes / sizeof(wchar_t));
  const size_t nul = data.find(L'\0');
  if (nul != std::wstring::npos) data.resize(nul);
  out->assign(data.begin(), data.end());
  return true;
}

// Only REG_DWORD counts. A larger value does not fit the 4-byte buffer and fails.
bool RegistryKey::get_dword(const char16_t* name, uint32_t* out) const {
  DWORD type = 0;
  DWORD data = 0;
  DWORD bytes = sizeof data;
  if (!handle_ ||
      RegQueryValueExW(hkey(handle_), wide(name), nullptr, &type, reinterpret_cast<BYTE*>(&data), &bytes) !=
          ERROR_SUCCESS ||
      type != REG_DWORD)
    return false;
  *out = data;
  return true;
}

// Enumerates by index and returns false past the last subkey. Names of up to 255 units fit, and n
// comes back without the NUL.
bool RegistryKey::subkey_name(uint32_t index, std::u16string* out) const {
  wchar_t name[256];
  DWORD n = 256;
  if (!handle_ ||
      RegEnumKeyExW(hkey(handle_), index, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  out->assign(reinterpret_cast<const char16_t*>(name), n);
  return true;
}

// RegDeleteKeyW removes only a key that has no subkeys of its own.
bool RegistryKey::delete_subkey(std::u16string_view path) const {
  return handle_ && RegDeleteKeyW(hkey(handle_), wide(path).c_str()) == ERROR_SUCCESS;
}

bool RegistryKey::delete_value(const char16_t* name) const {
  return handle_ && RegDeleteValueW(hkey(handle_), wide(name)) == ERROR_SUCCESS;
}

}  // namespace qx::os
