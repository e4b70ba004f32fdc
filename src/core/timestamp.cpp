// Packing and unpacking timestamps; display goes through the formatter's local file time.
#include "core/timestamp.h"

#include "core/format.h"

namespace qx {
namespace {

// Days from 1601-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil, shifted from 1970).
int64_t days_since_1601(int64_t year, int month, int day) {
  // Counting years from March puts leap days at the year's end, so January and February belong to
  // the year before. 719468 shifts the count to 1970-01-01, and 134774 (369 years plus 89 leap
  // days) shifts it back to 1601-01-01, which gives 0.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 134774;
}

}  // namespace

uint32_t pack_timestamp(const os::SystemTime& t) {
  // Seconds are halved and rounded down, so 57 seconds packs as 28 and unpacks as 56.
  if (t.year < 2000 || t.year > 2127) return 0;
  const auto u = [](int v) { return static_cast<uint32_t>(v); };
  return u(t.year - 2000) << 25 | u(t.month - 1) << 21 | u(t.day - 1) << 16 | u(t.hour) << 11 |
         u(t.minute) << 5 | u(t.second / 2);
}

uint32_t timestamp_now() {
  return pack_timestamp(os::utc_now());
}

os::SystemTime unpack_timestamp(uint32_t s) {
  const auto i = [](uint32_t v) { return static_cast<int>(v); };
  return os::SystemTime{i(s >> 25) + 2000,
                        i(s >> 21 & 15) + 1,
                        i(s >> 16 & 31) + 1,
                        i(s >> 11 & 31),
                        i(s >> 5 & 63),
                        i(s & 31) * 2,
                        0};
}

uint64_t timestamp_file_time(uint32_t stamp) {
  const os::SystemTime t = unpack_timestamp(stamp);
  const int64_t seconds =
      days_since_1601(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
  return static_cast<uint64_t>(seconds) * 10000000u;
}

intptr_t timestamp_print(Text* text, uint32_t stamp) {
  // Stamp 0 would unpack as 2000-01-01 00:00:00, so it is treated as no date and nothing is
  // printed.
  if (stamp == 0) return 0;
  const uint64_t file_time = timestamp_file_time(stamp);
  return text_print(text, "%yt", &file_time);
}

}  // namespace qx
