// The time-zone bias: its sign convention (UTC = local + bias) against the C library's idea of
// local time.
#include "os/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace qx::os {
namespace {

// Minutes by which local time is ahead of UTC now, from the C library.
int c_library_offset_minutes() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  const std::tm utc = *std::gmtime(&now);
  int days = local.tm_yday - utc.tm_yday;
  if (days > 1) days = -1;  // across a year's end
  if (days < -1) days = 1;
  return (days * 24 + local.tm_hour - utc.tm_hour) * 60 + local.tm_min - utc.tm_min;
}

TEST(TimeZone, BiasIsUtcMinusLocalTime) {
  EXPECT_EQ(time_zone_bias_minutes(), -c_library_offset_minutes());
}

#ifndef _WIN32
// On Linux the zone comes from TZ, so fixed zones can be checked on any machine.
TEST(TimeZone, FixedZones) {
  const char* saved = std::getenv("TZ");
  const std::string restore = saved ? saved : "";
  const struct {
    const char* tz;
    int bias;
  } cases[] = {{"JST-9", -540}, {"EST5", 300}, {"IST-5:30", -330}, {"UTC0", 0}};
  for (const auto& c : cases) {
    setenv("TZ", c.tz, 1);
    EXPECT_EQ(time_zone_bias_minutes(), c.bias) << c.tz;
  }
  if (saved) {
    setenv("TZ", restore.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
#endif

}  // namespace
}  // namespace qx::os
