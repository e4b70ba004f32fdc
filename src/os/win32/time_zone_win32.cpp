// Local time on Windows: the current time-zone information, with the bias of the season that
// applies now (the same bias FileTimeToLocalFileTime uses).
#include <windows.h>

#include "os/time_zone.h"

namespace qx::os {

int32_t time_zone_bias_minutes() {
  TIME_ZONE_INFORMATION info;
  switch (GetTimeZoneInformation(&info)) {
    case TIME_ZONE_ID_DAYLIGHT:
      return static_cast<int32_t>(info.Bias + info.DaylightBias);
    case TIME_ZONE_ID_STANDARD:
      return static_cast<int32_t>(info.Bias + info.StandardBias);
    case TIME_ZONE_ID_UNKNOWN:
      return static_cast<int32_t>(info.Bias);
    default:
      return 0;
  }
}

}  // namespace qx::os
