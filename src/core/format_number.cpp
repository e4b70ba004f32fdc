// Numbers as digits: repeated division, least significant digit first, then reversed.
#include "core/format_number.h"

namespace qx {
namespace {

// The do-while writes one digit even for 0, so 0 becomes "0".
template <class U>
size_t reversed_digits(char* tmp, U value, unsigned base, const char* digits) {
  size_t n = 0;
  do {
    tmp[n++] = digits[value % base];
    value /= base;
  } while (value != 0);
  return n;
}

}  // namespace

size_t format_unsigned(char* out, uint64_t value, unsigned base, bool upper) {
  static const char kLower[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  static const char kUpper[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // 64 bytes hold the longest result: a 64-bit value has at most 20 decimal digits, and fewer in
  // base 16 or 36.
  char tmp[64];
  // 32-bit division where the value allows: 64-bit division is a library call on 32-bit x86.
  const size_t n = value <= UINT32_MAX
                       ? reversed_digits(tmp, static_cast<uint32_t>(value), base, upper ? kUpper : kLower)
                       : reversed_digits(tmp, value, base, upper ? kUpper : kLower);
  for (size_t i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
  return n;
}

size_t format_signed(char* out, int64_t value) {
  if (value >= 0) return format_unsigned(out, static_cast<uint64_t>(value), 10);
  out[0] = '-';
  // The magnitude is taken in unsigned arithmetic, so INT64_MIN works where negating the signed
  // value would overflow.
  return 1 + format_unsigned(out + 1, 0 - static_cast<uint64_t>(value), 10);
}

size_t format_fixed(char* out, int64_t value, int places) {
  size_t n = 0;
  uint64_t magnitude = static_cast<uint64_t>(value);
  if (value < 0) {
    out[n++] = '-';
    // The same unsigned negation keeps INT64_MIN's magnitude exact.
    magnitude = 0 - magnitude;
  }
  const unsigned scale = places == 2 ? 100 : 10;
  n += format_unsigned(out + n, magnitude / scale, 10);
  unsigned rest = static_cast<unsigned>(magnitude % scale);
  if (rest != 0) {
    out[n++] = '.';
    // Digits go from the highest fractional place down and stop once rest is 0, dropping trailing
    // zeros. For places 2 and 1205: "12", rest 5, unit 10 gives '0', unit 1 gives '5', so the
    // result is "12.05".
    for (unsigned unit = scale / 10; rest != 0; unit /= 10) {
      out[n++] = static_cast<char>('0' + rest / unit);
      rest %= unit;
    }
  }
  return n;
}

}  // namespace qx
