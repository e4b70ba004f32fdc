// Local time: how far the machine's time zone stands from UTC.
#pragma once

#include <cstdint>

namespace qx::os {

// The bias of the time zone in effect now, daylight saving included, in minutes, counted as
// UTC = local time + bias (Japan: -540). 0 when it cannot be obtained.
int32_t time_zone_bias_minutes();

}  // namespace qx::os
