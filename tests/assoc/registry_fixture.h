// Registry helpers of the association tests: reading values back, removing what a test made,
// and putting back the default value of a key the system had before (under Wine the tests work
// in the real class registry of their prefix).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/ui_thread.h"
#include "os/registry.h"

namespace qx::test {

inline os::RegistryKey classes(const std::u16string& path) {
  return os::RegistryKey(os::RegistryRoot::kClassesRoot).open(path);
}

// The default (or named) string value of a key of the class root; nullopt when missing.
inline std::optional<std::u16string> class_value(const std::u16string& path, const char16_t* name = nullptr) {
  std::u16string v;
  if (!classes(path).get_string(name, &v)) return std::nullopt;
  return v;
}

// Deletes a key with everything below it.
inline void delete_tree(const os::RegistryKey& parent, const std::u16string& path) {
  const os::RegistryKey key = parent.open(path);
  if (!key.valid()) return;
  std::u16string sub;
  while (key.subkey_name(0, &sub)) {
    delete_tree(key, sub);
    if (key.open(sub).valid()) break;  // could not be deleted: leave the rest
  }
  parent.delete_subkey(path);
}

// Keeps a key of the class root as it was: on leaving, the keys a test made below the class
// root are removed and the key's earlier default value is written back.
class KeepClassKey {
 public:
  explicit KeepClassKey(std::u16string path) : path_(std::move(path)), before_(class_value(path_)) {
    register_ui_thread();
  }
  ~KeepClassKey() {
    const os::RegistryKey root(os::RegistryRoot::kClassesRoot);
    if (before_) {
      root.create(path_).set_string(nullptr, *before_);
    } else {
      delete_tree(root, path_);
    }
  }
  KeepClassKey(const KeepClassKey&) = delete;
  KeepClassKey& operator=(const KeepClassKey&) = delete;

 private:
  std::u16string path_;
  std::optional<std::u16string> before_;
};

}  // namespace qx::test
