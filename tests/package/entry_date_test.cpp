// DATE fields read back to UTC file times, whatever the reading machine's zone.
#include "package/entry_date.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

TEST(EntryDate, ReadsTheMailFormBackToUtc) {
  const struct {
    std::string date;
    uint64_t file_time;
  } cases[] = {
      {"14 Nov 2023 18:43:58 +0900", 133444286380000000ull},  // 09:43:58 UTC
      {"14 Nov 2023 09:43:58 +0000", 133444286380000000ull},
      {"14 Nov 2023 04:13:58 -0530", 133444286380000000ull},
      {"15 Nov 2023 01:13:58 +1530", 133444286380000000ull},
      {"29 Feb 2024 12:00:00 +0000", 133536816000000000ull},
      {"01 Jan 1601 00:00:01 +0000", 10000000ull},
      {"1 Jan 1601 00:00:01 +0000", 10000000ull},
      {"", 0},
      {"29 Feb 2023 12:00:00 +0000", 0},  // no such day
      {"14 Nov 2023 24:00:00 +0900", 0},
      {"14 Nov 2023 18:43:58", 0},        // no zone
      {"14 nov 2023 18:43:58 +0900", 0},  // month names as written
      {"14 Nov 23 18:43:58 +0900", 0},
      {"14 Nov 2023 18:43:58 +0900 x", 0},
      {"01 Jan 1601 00:00:00 +0100", 0},  // before 1601 in UTC
      {"31 Dec 1600 23:59:59 +0000", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_entry_date(c.date), c.file_time) << c.date;
}

}  // namespace
}  // namespace qx
