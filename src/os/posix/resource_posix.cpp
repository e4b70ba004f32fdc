// Outside Windows a program carries no resources; readers fall back to files beside it.
#include "os/resource.h"

namespace qx::os {

bool own_rcdata_resource(uint32_t, ResourceBytes*) {
  return false;
}

}  // namespace qx::os
