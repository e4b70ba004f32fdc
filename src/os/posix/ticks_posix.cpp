// The clocks on Linux: the real-time clock split by gmtime_r / localtime_r, and the monotonic
// clock for the tick count. There are no windows: the foreground window is 0.
#include <time.h>

#include "os/ticks.h"

namespace qx::os {
namespace {

constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

SystemTime split(bool local) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm parts{};
  const bool ok =
      local ? localtime_r(&now.tv_sec, &parts) != nullptr : gmtime_r(&now.tv_sec, &parts) != nullptr;
  if (!ok) return SystemTime{1970, 1, 1, 0, 0, 0, 0};
  return SystemTime{parts.tm_year + 1900,
                    parts.tm_mon + 1,
                    parts.tm_mday,
                    parts.tm_hour,
                    parts.tm_min,
                    parts.tm_sec > 59 ? 59 : parts.tm_sec,
                    static_cast<int>(now.tv_nsec / 1000000)};
}

}  // namespace

SystemTime utc_now() {
  return split(false);
}

SystemTime local_now() {
  tzset();
  return split(true);
}

uint64_t file_time_now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<uint64_t>(now.tv_sec + kSecondsFrom1601To1970) * 10000000u +
         static_cast<uint64_t>(now.tv_nsec / 100);
}

uint32_t tick_count_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                               static_cast<uint64_t>(now.tv_nsec / 1000000));
}

uintptr_t foreground_window() {
  return 0;
}

}  // namespace qx::os
