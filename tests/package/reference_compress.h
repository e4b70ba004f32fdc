// The compressor's scan written out plainly, byte scans and all: the yardstick that the fast
// compressor must match byte for byte (used by the tests, the benchmark and the fuzz target).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace qx::reference {

// First position in [from, to) holding byte, or -1.
inline long long first_at(const uint8_t* s, size_t from, size_t to, uint8_t byte) {
  if (from >= to) return -1;
  const void* hit = std::memchr(s + from, byte, to - from);
  return hit ? static_cast<const uint8_t*>(hit) - s : -1;
}

// The window positions the scan may examine per position.
inline constexpr int kVisits = 257;

// The match at i as {length, distance}, length 0 for none.
inline std::pair<size_t, size_t> scan(const uint8_t* s, size_t n, size_t i, int visits) {
  size_t best = 0, distance = 0;
  if (n - i <= 2) return {0, 0};
  const size_t w = i < 4098 ? 0 : i - 4098;
  long long x = first_at(s, w, i, s[i]);
  if (x < 0) return {0, 0};
  for (int k = visits - 1;;) {
    if (static_cast<long long>(i) - x < 3) break;
    const long long y = first_at(s, static_cast<size_t>(x) + 1, i, s[i + 1]);
    if (y < 0) break;
    if (y != x + 1) {
      x = y - 2;
    } else {
      const long long z = first_at(s, static_cast<size_t>(x) + 2, i, s[i + 2]);
      if (z < 0) break;
      if (z != x + 2) {
        x = z - 3;
      } else {
        const size_t cap = std::min<size_t>(15, i - static_cast<size_t>(x) - 3);
        size_t j = 0;
        while (j < cap && i + 3 + j < n && s[i + 3 + j] == s[x + 3 + j]) ++j;
        if (3 + j > best) {
          best = 3 + j;
          distance = i - static_cast<size_t>(x);
        }
        if (j == cap) break;
      }
    }
    x = first_at(s, static_cast<size_t>(x) + 1, i, s[i]);
    if (k == 0) break;
    --k;
    if (x < 0) break;
  }
  return {best, distance};
}

// visits other than kVisits make a different compressor, which the tests use to show that the
// limit matters for an input.
inline std::vector<uint8_t> compress(const uint8_t* s, size_t n, int visits = kVisits) {
  std::vector<uint8_t> out(n * 12 / 10 + 36, 0);
  out[0] = 0x0D;
  out[1] = 0x3F;
  for (int k = 0; k < 4; ++k) out[6 + k] = static_cast<uint8_t>(n >> (8 * k));
  size_t bit = 80;
  auto put = [&](uint32_t v, int count) {
    for (int k = count - 1; k >= 0; --k, ++bit) {
      if ((v >> k) & 1) out[bit >> 3] |= static_cast<uint8_t>(0x80 >> (bit & 7));
    }
  };
  for (size_t i = 0; i < n;) {
    const auto [length, distance] = scan(s, n, i, visits);
    if (length) {
      put(static_cast<uint32_t>(1u << 16 | (length - 3) << 12 | (distance - 3)), 17);
      i += length;
    } else {
      put(s[i], 9);
      i += 1;
    }
  }
  const size_t length = (bit >> 3) + 1;
  for (int k = 0; k < 4; ++k) out[2 + k] = static_cast<uint8_t>(length >> (8 * k));
  out.resize(length);
  return out;
}

}  // namespace qx::reference
