// Numbers as digits for the formatter's conversion area: decimal, hexadecimal, base 36 and the
// fixed-point tenths and hundredths. Each writes into out (at least 24 bytes) and returns the
// length; nothing is NUL-terminated.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

// Digits of value in base 10, 16 or 36, most significant first; 0 is "0". Hexadecimal and
// base-36 letters are lower case unless upper is set.
size_t format_unsigned(char* out, uint64_t value, unsigned base, bool upper = false);
// Signed decimal.
size_t format_signed(char* out, int64_t value);
// value / 10^places with the remainder's digits after a point, trailing zeros dropped
// (places 1: 123 → 12.3, 120 → 12; places 2: 1205 → 12.05, 1250 → 12.5). A negative value
// prints as '-' and its magnitude.
size_t format_fixed(char* out, int64_t value, int places);

}  // namespace qx
