// File times as calendar dates: whole seconds since 1601, shifted to local time, split into a
// proleptic Gregorian date and a time of day.
#include "core/format_time.h"

#include "core/format_number.h"

namespace qx {
namespace {

struct CivilTime {
  int64_t year;
  int month, day, hour, minute, second;
};

// Rounds toward negative infinity, unlike plain division: floor_div(-1, 86400) is 0 - 1 = -1, so
// one second before 1970 falls on the day before, at 23:59:59.
int64_t floor_div(int64_t a, int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days since 1970-01-01 to a date, valid for any day count (H. Hinnant's civil_from_days).
CivilTime civil_from_seconds(int64_t unix_seconds) {
  const int64_t days = floor_div(unix_seconds, 86400);
  // Always 0 to 86399, because days is floored, so hour, minute and second never come out
  // negative.
  const int64_t secs = unix_seconds - days * 86400;
  const int64_t z = days + 719468;
  const int64_t era = floor_div(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  CivilTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Months are counted from March here, so mp 10 and 11 are January and February, which belong to
  // the next year; hence the + 1 on the year below.
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = yoe + era * 400 + (t.month <= 2);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  return t;
}

constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

}  // namespace

size_t format_file_time(char* out, uint64_t file_time, FileTimeStyle style, int32_t bias_minutes) {
  static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Dividing by 10000000 drops the fraction of a second before the shift to 1970.
  int64_t seconds = static_cast<int64_t>(file_time / 10000000) - kSecondsFrom1601To1970;
  // Local time is UTC minus the bias: a bias of -540 adds 32400 seconds, nine hours.
  if (style != FileTimeStyle::kUtc) seconds -= int64_t{bias_minutes} * 60;
  const CivilTime t = civil_from_seconds(seconds);  // years 1600 to 60056: never negative
  char* p = out;
  const auto two = [&p](int v, char after) {
    *p++ = static_cast<char>('0' + v / 10);
    *p++ = static_cast<char>('0' + v % 10);
    if (after) *p++ = after;
  };
  const auto year = [&p](int64_t v, char after) {
    char digits[24];
    const size_t n = format_unsigned(digits, static_cast<uint64_t>(v), 10);
    // Pads to at least four digits; a five-digit year prints in full.
    for (size_t i = n; i < 4; ++i) *p++ = '0';
    for (size_t i = 0; i < n; ++i) *p++ = digits[i];
    if (after) *p++ = after;
  };
  if (style == FileTimeStyle::kNumeric) {
    year(t.year, '/');
    two(t.month, '/');
    two(t.day, ' ');
  } else {
    two(t.day, ' ');
    for (int i = 0; i < 3; ++i) *p++ = kMonths[t.month - 1][i];
    *p++ = ' ';
    year(t.year, ' ');
  }
  two(t.hour, ':');
  two(t.minute, ':');
  two(t.second, 0);
  if (style == FileTimeStyle::kMail) {
    // Bias -540 gives '+', then 540 / 60 = 9 and 540 % 60 = 0, so " +0900".
    const int64_t magnitude = bias_minutes < 0 ? -int64_t{bias_minutes} : bias_minutes;
    *p++ = ' ';
    *p++ = bias_minutes <= 0 ? '+' : '-';
    two(static_cast<int>(magnitude / 60 % 100), 0);
    two(static_cast<int>(magnitude % 60), 0);
  }
  // The length only; no NUL is written.
  return static_cast<size_t>(p - out);
}

}  // namespace qx
