// Tables of code page 932, built once from the platform's converter.
#include "os/cp932.h"

#include <memory>
#include <vector>

namespace qx::os {
namespace {

bool is_lead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// Trails run from 0x40 to 0xFC without 0x7F, so each lead has 188 trails.
bool is_trail(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

struct Tables {
  std::unique_ptr<char16_t[]> decode{new char16_t[0x10000]};
  std::unique_ptr<uint16_t[]> encode{new uint16_t[0x10000]()};

  Tables() {
    // Every index starts undefined; only the ranges set below and pairs the platform maps get a
    // unit.
    for (unsigned i = 0; i < 0x10000; ++i) decode[i] = kNoUnit;
    for (unsigned b = 0; b < 0x80; ++b) decode[b] = static_cast<char16_t>(b);
    for (unsigned b = 0xA1; b <= 0xDF; ++b) decode[b] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
    // Pair codes start at 0x8140, so they never overwrite the single-byte entries below 0x100.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!is_lead(lead)) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!is_trail(trail)) continue;
        const uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
        decode[code] = cp932_platform_decode(code);
      }
    }
    // Invert; a unit reached from more than one code asks the platform which code it prefers.
    std::vector<uint8_t> seen(0x10000, 0);
    // Codes are scanned in ascending order, so this first pass keeps the lowest code for each
    // unit, while seen counts how many codes reach it.
    for (unsigned code = 0; code < 0x10000; ++code) {
      const char16_t unit = decode[code];
      if (unit == kNoUnit) continue;
      if (seen[unit]++ == 0) encode[unit] = static_cast<uint16_t>(code);
    }
    // Only units reached by more than one code are asked of the platform, which replaces the
    // lowest-code choice.
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
      if (seen[unit] > 1) encode[unit] = cp932_platform_encode(static_cast<char16_t>(unit));
    }
  }
};

const Tables& tables() {
  // Both accessors share this one instance, built on the first call to either.
  static const Tables t;  // thread-safe initialisation
  return t;
}

}  // namespace

const char16_t* cp932_decode_table() { return tables().decode.get(); }
const uint16_t* cp932_encode_table() { return tables().encode.get(); }

}  // namespace qx::os
