// The portable part of registry keys: their life as owners of a handle that each system closes
// in its own close().
#include "os/registry.h"

namespace qx::os {

RegistryKey::~RegistryKey() {
  close();
}

RegistryKey::RegistryKey(RegistryKey&& other) noexcept : handle_(other.handle_), owned_(other.owned_) {
  other.handle_ = 0;
}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.handle_;
    owned_ = other.owned_;
    other.handle_ = 0;
  }
  return *this;
}

}  // namespace qx::os
