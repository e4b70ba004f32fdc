// Integers, fixed-point numbers and identifiers in header record values. Arithmetic is 32-bit
// and wraps, so that any unsigned 32-bit value written (the packed dates) reads back the same.
#include "core/record_value.h"

#include <cstring>

#include "core/format.h"
#include "core/record.h"

namespace qx::record_impl {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A decimal number with an optional sign and, for places 1 or 2, up to that many fraction
// digits; the value is scaled by 10^places (a missing fraction counts 0).
int64_t read_fixed(const char* p, intptr_t n, int places) {
  intptr_t i = 0;
  const bool negative = n > 0 && p[0] == '-';
  if (n > 0 && (p[0] == '-' || p[0] == '+')) ++i;
  uint32_t value = 0;
  for (; i < n && is_digit(p[i]); ++i) value = value * 10 + static_cast<uint32_t>(p[i] - '0');
  if (places > 0) {
    const bool point = i < n && p[i] == '.';
    if (point) ++i;
    for (int k = 0; k < places; ++k) {
      value *= 10;
      if (point && i < n && is_digit(p[i])) value += static_cast<uint32_t>(p[i++] - '0');
    }
  }
  return static_cast<int32_t>(negative ? 0u - value : value);
}

}  // namespace

int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int64_t read_prefixed_number(const char* p, intptr_t n, const char* prefix) {
  const auto len = static_cast<intptr_t>(std::strlen(prefix));
  if (n < len || std::memcmp(p, prefix, static_cast<size_t>(len)) != 0) return 0;
  uint64_t value = 0;
  for (intptr_t i = len; i < n && is_digit(p[i]); ++i) value = value * 10 + static_cast<uint64_t>(p[i] - '0');
  return static_cast<int64_t>(value);
}

int64_t read_number(const char* p, intptr_t n, uint32_t kind) {
  switch (kind) {
    case kValueId:
      return pack_identifier_bytes(p, n);
    case kValueLp:
      return static_cast<uint32_t>(read_prefixed_number(p, n, "lp:"));
    case kValueTenths:
      return read_fixed(p, n, 1);
    case kValueHundredths:
      return read_fixed(p, n, 2);
    default:
      if (n > 0 && is_letter(p[0])) return static_cast<int32_t>(pack_identifier_bytes(p, n));
      return read_fixed(p, n, 0);
  }
}

intptr_t print_number(Text* text, int32_t value, uint32_t kind, bool zero_pad) {
  switch (kind) {
    case kValueTenths:
      return text_print(text, "%.d", value);
    case kValueHundredths:
      return text_print(text, "%..d", value);
    case kValueLp:
      return text_print(text, "lp:%u", static_cast<uint32_t>(value));
    default:
      return text_print(text, zero_pad ? "%010u" : "%d", value);
  }
}

}  // namespace qx::record_impl
