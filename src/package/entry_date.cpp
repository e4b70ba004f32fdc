// Reading "%t" dates back. The zone is part of the text, so the result does not depend on the
// reading machine's time zone: a date read back is the file time it was written from.
#include "package/entry_date.h"

namespace qx {
namespace {

// Cursor over the date text. A failed read clears ok_ and the parse goes on, so parse_entry_date
// checks ok() once at the end.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool ok() const { return ok_; }
  bool at_end() const { return pos_ == s_.size(); }
  // min to max digits as a number.
  int number(size_t min, size_t max) {
    // Digits are read until a non-digit or max of them. Fewer than min fails, so "7 Nov" gives 7
    // for number(1, 2).
    int n = 0;
    size_t count = 0;
    while (pos_ < s_.size() && count < max && s_[pos_] >= '0' && s_[pos_] <= '9') {
      n = n * 10 + (s_[pos_++] - '0');
      ++count;
    }
    if (count < min) ok_ = false;
    return n;
  }
  void expect(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
    } else {
      ok_ = false;
    }
  }
  // At least one blank is required; then any run of blanks is skipped.
  void blanks() {
    if (pos_ >= s_.size() || s_[pos_] != ' ') ok_ = false;
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  int month() {
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string_view word = s_.substr(pos_, 3);
    for (int m = 0; m < 12; ++m) {
      if (word == kMonths[m]) {
        pos_ += 3;
        return m + 1;
      }
    }
    ok_ = false;
    return 0;
  }
  char sign() {
    if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) return s_[pos_++];
    ok_ = false;
    return '+';
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Days from 1601-01-01 to the date (proleptic Gregorian calendar).
int64_t days_since_1601(int year, int month, int day) {
  // January and February count as months 13 and 14 of the previous year, so a leap day falls at
  // the end of the shifted year.
  const int y = month <= 2 ? year - 1 : year;
  const int era_year = y - 1600;                   // 1600 starts a 400-year cycle
  const int64_t shifted_month = (month + 9) % 12;  // March = 0
  // March gives (153 * 0 + 2) / 5 = 0; January gives (153 * 10 + 2) / 5 = 306. So 1601-01-01 has y
  // = 1600 and days = 306, which returns 0.
  const int64_t day_of_year = (153 * shifted_month + 2) / 5 + day - 1;
  const int64_t days = int64_t{era_year} * 365 + era_year / 4 - era_year / 100 + era_year / 400 + day_of_year;
  return days - 306;  // 1600-03-01 → 1601-01-01
}

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

uint64_t parse_entry_date(std::string_view date) {
  Reader r(date);
  const int day = r.number(1, 2);
  r.blanks();
  const int month = r.month();
  r.blanks();
  const int year = r.number(4, 4);
  r.blanks();
  const int hour = r.number(2, 2);
  r.expect(':');
  const int minute = r.number(2, 2);
  r.expect(':');
  const int second = r.number(2, 2);
  r.blanks();
  const char sign = r.sign();
  const int zone_hours = r.number(2, 2);
  const int zone_minutes = r.number(2, 2);
  // ok() is tested first, so days_in_month never sees month 0 from a failed month().
  if (!r.ok() || !r.at_end() || year < 1601 || day < 1 || day > days_in_month(year, month) || hour > 23 ||
      minute > 59 || second > 59 || zone_minutes > 59)
    return 0;
  // "+0900" gives 32400 seconds, which are subtracted to reach UTC.
  const int64_t zone = (zone_hours * 60 + zone_minutes) * 60 * (sign == '-' ? -1 : 1);
  const int64_t seconds =
      days_since_1601(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - zone;
  // A zone can push an early date to 0 or below, and that is refused like a malformed date.
  if (seconds <= 0) return 0;
  return static_cast<uint64_t>(seconds) * 10000000u;
}

}  // namespace qx
