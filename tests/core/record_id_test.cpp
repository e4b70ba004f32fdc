// Record ids (made, written, read back, foreign ids hashed) and packed timestamps.
#include "core/record_id.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/timestamp.h"
#include "os/ticks.h"
#include "record_fixture.h"

namespace qx {
namespace {

using testing::content;
using testing::text_of;
using testing::TextPtr;

// Reads from the string's bytes with an explicit length, so no terminating NUL is relied on.
RecordId read(const std::string& s) {
  return record_id_read(s.data(), static_cast<intptr_t>(s.size()));
}

TEST(RecordIdWrite, FourWordsInBase36) {
  TextPtr t = text_of("");
  // 16 is the byte count written. Words go out in base 36 with lowercase digits: 35 is "z", 36 is
  // "10", and 0xFFFFFFFF is 1·36^6 + 35·36^5 + 1·36^4 + 4·36^3 + 1·36^2 + 35·36 + 3, written
  // "1z141z3".
  EXPECT_EQ(record_id_print(t.get(), RecordId{{0, 35, 36, 0xFFFFFFFFu}}), 16);
  EXPECT_EQ(content(t.get()), "<0-z-10-1z141z3>");
  EXPECT_EQ(read(content(t.get())), (RecordId{{0, 35, 36, 0xFFFFFFFFu}}));
}

TEST(RecordIdRead, WrittenDottedAndEmptyForms) {
  const struct {
    const char* text;
    RecordId id;
  } cases[] = {
      {"<1-2-3-4>", {{1, 2, 3, 4}}},
      {"1-2-3-4", {{1, 2, 3, 4}}},
      {"<A-b-Z-10> ", {{10, 11, 35, 36}}},
      {"<1-2-3-4>\r\nNEXT: 5", {{1, 2, 3, 4}}},
      {"ab.1.2.3.4", {{1, 2, 3, 4}}},
      {".10.20.30.4000000000", {{10, 20, 30, 4000000000u}}},
      {"", {}},
      {"<>", {}},
      {" 1-2-3-4", {}},
  };
  // Brackets are optional, base-36 digits ignore case, bytes after the id are ignored, and the
  // dotted form skips what precedes its first dot and reads decimal words, so ".10" is 10 where
  // "-10" is 36. Empty input and a leading blank give the zero id.
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.id) << c.text;
}

// Anything else is a foreign message id, hashed: stable, never a configuration id, never equal
// to an id made here (word 0 below 2,000,000,000), the domain's case ignored.
TEST(RecordIdRead, ForeignIdsAreHashed) {
  const char* foreign[] = {"<20231114093058.12345@mail.example.jp>",
                           "<abc@x>",
                           "<@>",
                           "<1-2-3>",
                           "<1-2-3-4-5>",
                           "<zzzzzzzz-1-2-3>",  // a word past 32 bits
                           ".1.2.3",
                           "<\x95\x5C@x>"};
  for (const char* f : foreign) {
    const RecordId id = read(f);
    EXPECT_EQ(id, read(f)) << f;
    EXPECT_LT(id.w[0], 2000000000u) << f;
    EXPECT_NE(id.w[1], 0u) << f;
    EXPECT_FALSE(is_config_record_id(id)) << f;
  }
  EXPECT_EQ(read("<abc@Example.COM>"), read("<abc@example.com>"));
  // The domain feeds word 3, so another domain changes it while a change of case does not.
  EXPECT_NE(read("<abc@example.com>").w[3], read("<abc@example.org>").w[3]);
  EXPECT_NE(read("<123@x>"), read("<124@x>"));
  EXPECT_NE(read("<abc@x>"), read("<abd@x>"));
}

TEST(RecordIdNew, WordsFollowTheClock) {
  const os::SystemTime before = os::local_now();
  const RecordId a = record_id_new();
  const RecordId b = record_id_new();
  const os::SystemTime after = os::local_now();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.w[3], b.w[3]) << "the per-process word";
  EXPECT_NE(a.w[1], b.w[1]) << "the counter";
  const auto word0 = [](const os::SystemTime& t) {
    // For 2023-11-14 09:30: (20,230,000 + 8,184 + 336 + 9 − 768) × 100 + 30 = 2,023,776,130, above
    // the 2,000,000,000 floor that hashed ids stay below.
    return (static_cast<uint32_t>(t.year) * 10000 + static_cast<uint32_t>(t.month) * 744 +
            static_cast<uint32_t>(t.day) * 24 + static_cast<uint32_t>(t.hour) - 768) *
               100 +
           static_cast<uint32_t>(t.minute);
  };
  // The minute may turn between the two clock reads, so either reading is accepted.
  EXPECT_TRUE(a.w[0] == word0(before) || a.w[0] == word0(after)) << a.w[0];
  EXPECT_GE(a.w[0], 2000000000u);
  EXPECT_FALSE(is_config_record_id(a));
}

TEST(RecordIdConfig, ConfigurationIds) {
  const RecordId c = config_record_id(QXID("TAGS"));
  EXPECT_EQ(c, (RecordId{{0, 0, QXID("CONFIG"), QXID("TAGS")}}));
  EXPECT_TRUE(is_config_record_id(c));
  // A nonzero word 0 is enough to make an id no configuration id.
  EXPECT_FALSE(is_config_record_id(RecordId{{1, 0, QXID("CONFIG"), 0}}));
}

TEST(Timestamp, PacksToTheEvenSecond) {
  const os::SystemTime t{2023, 11, 14, 9, 30, 58, 999};
  const uint32_t stamp = pack_timestamp(t);
  // Year minus 2000 from bit 25, month and day each stored minus one, then hour, minute, and the
  // seconds halved in the low five bits: 58 s becomes 29, and milliseconds are dropped.
  EXPECT_EQ(stamp, 23u << 25 | 10u << 21 | 13u << 16 | 9u << 11 | 30u << 5 | 29u);
  const auto fields = [](const os::SystemTime& x) {
    return std::array<int, 6>{x.year, x.month, x.day, x.hour, x.minute, x.second};
  };
  EXPECT_EQ(fields(unpack_timestamp(stamp)), fields(t));
  // An odd second is halved down, so 59 comes back as 58.
  EXPECT_EQ(unpack_timestamp(pack_timestamp({2023, 11, 14, 9, 30, 59, 0})).second, 58);
  // 2023-11-14 09:30:58 UTC is 1,699,954,258 s after 1970.
  EXPECT_EQ(timestamp_file_time(stamp), (1699954258ull + 11644473600ull) * 10000000ull);
  EXPECT_EQ(timestamp_file_time(pack_timestamp({2000, 1, 1, 0, 0, 0, 0})),
            (946684800ull + 11644473600ull) * 10000000ull);
}

TEST(Timestamp, YearsOutsideTheFieldAndTheEmptyStamp) {
  // The year field covers 2000 to 2127; outside it the stamp is 0, the value that means no date.
  EXPECT_EQ(pack_timestamp({1999, 12, 31, 23, 59, 59, 0}), 0u);
  EXPECT_EQ(pack_timestamp({2128, 1, 1, 0, 0, 0, 0}), 0u);
  EXPECT_NE(pack_timestamp({2127, 12, 31, 23, 59, 59, 0}), 0u);
  TextPtr t = text_of("");
  EXPECT_EQ(timestamp_print(t.get(), 0), 0) << "no date prints nothing";
  EXPECT_EQ(timestamp_print(t.get(), pack_timestamp({2023, 11, 14, 9, 30, 58, 0})), 19);
  // 19 bytes with '/' at offsets 4 and 7, a year/month/day form.
  EXPECT_EQ(content(t.get()).substr(4, 1) + content(t.get()).substr(7, 1), "//");
}

}  // namespace
}  // namespace qx
