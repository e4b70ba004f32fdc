// Resources of the running module. A loaded resource stays mapped while the module is, so the
// bytes are handed out in place, never copied.
#include <windows.h>

#include "os/resource.h"

namespace qx::os {

bool own_rcdata_resource(uint32_t id, ResourceBytes* out) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
  if (!found) return false;
  HGLOBAL loaded = LoadResource(nullptr, found);
  if (!loaded) return false;
  const void* data = LockResource(loaded);
  if (!data) return false;
  out->data = static_cast<const uint8_t*>(data);
  out->size = SizeofResource(nullptr, found);
  return true;
}

}  // namespace qx::os
