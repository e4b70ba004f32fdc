// Local time on Linux: the offset of the current time zone from localtime_r.
#include <time.h>

#include "os/time_zone.h"

namespace qx::os {

int32_t time_zone_bias_minutes() {
  tzset();
  const time_t now = time(nullptr);
  tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  return static_cast<int32_t>(-local.tm_gmtoff / 60);
}

}  // namespace qx::os
