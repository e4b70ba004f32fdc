// Raw-data resources of the program's own module (the package archive is RT_RCDATA 30030).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::os {

struct ResourceBytes {
  const uint8_t* data = nullptr;  // mapped with the module: valid for the life of the process
  size_t size = 0;
};

// Finds, loads and locks the RT_RCDATA resource id of the running program. False when the
// program carries no such resource (always, outside Windows).
bool own_rcdata_resource(uint32_t id, ResourceBytes* out);

}  // namespace qx::os
