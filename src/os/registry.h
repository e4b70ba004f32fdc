// The registry: keys below the class, user and machine roots, string and number values, subkey
// enumeration and deletion. On POSIX an in-memory registry of the process stands in for it, so
// that the portable code that writes the registry can be tested natively.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::os {

enum class RegistryRoot { kClassesRoot, kCurrentUser, kLocalMachine };

// One open key, closed when it goes. A key that could not be opened or created is invalid, and
// every call on it fails. Paths hold '\' between levels; key and value names compare without
// regard to ASCII case; a null or empty value name is the key's default value.
class RegistryKey {
 public:
  RegistryKey() = default;
  explicit RegistryKey(RegistryRoot root);
  ~RegistryKey();
  RegistryKey(RegistryKey&& other) noexcept;
  RegistryKey& operator=(RegistryKey&& other) noexcept;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool valid() const { return handle_ != 0; }

  // An existing subkey; invalid when it is missing.
  RegistryKey open(std::u16string_view path) const;
  // The subkey with full access, every missing level created.
  RegistryKey create(std::u16string_view path) const;

  // REG_SZ, stored with its terminating NUL counted in the length.
  bool set_string(const char16_t* name, std::u16string_view value) const;
  bool set_dword(const char16_t* name, uint32_t value) const;
  // A REG_SZ (or REG_EXPAND_SZ, unexpanded) value without its terminating NUL.
  bool get_string(const char16_t* name, std::u16string* out) const;
  bool get_dword(const char16_t* name, uint32_t* out) const;

  // The name of the index-th subkey (from 0); false when there are no more.
  bool subkey_name(uint32_t index, std::u16string* out) const;
  // Deletes the key at path below this one; fails when it is missing or has subkeys.
  bool delete_subkey(std::u16string_view path) const;
  bool delete_value(const char16_t* name) const;

 private:
  explicit RegistryKey(intptr_t handle, bool owned) : handle_(handle), owned_(owned) {}
  void close();

  intptr_t handle_ = 0;
  bool owned_ = false;  // the roots are predefined and never closed
};

}  // namespace qx::os
