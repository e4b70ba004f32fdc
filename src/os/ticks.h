// What a fresh stamp is made from: the clocks of the system (UTC and local calendar time, the
// current file time, the millisecond tick count) and the window in the foreground.
#pragma once

#include <cstdint>

namespace qx::os {

// A calendar time as the system's clock reads it: month 1-12, day 1-31.
struct SystemTime {
  int year, month, day, hour, minute, second, milliseconds;
};

SystemTime utc_now();
SystemTime local_now();

// Now as a file time: 100-ns intervals since 1601-01-01 UTC.
uint64_t file_time_now();

// Milliseconds since the system started; wraps after 49.7 days.
uint32_t tick_count_ms();

// The handle of the window in the foreground as a number; 0 where there is none (Linux).
uintptr_t foreground_window();

}  // namespace qx::os
