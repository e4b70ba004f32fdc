// Code page 932 <-> UTF-16, always with code page 932 itself, whatever the machine's locale.
#pragma once

#include <cstdint>

namespace qx::os {

// Undefined entry of the decode table.
inline constexpr char16_t kNoUnit = 0xFFFF;

// One double-byte code (lead << 8 | trail) to its UTF-16 unit through the platform's
// converter; kNoUnit when code page 932 does not define it.
char16_t cp932_platform_decode(uint16_t code);

// One UTF-16 unit to its code page 932 code through the platform's converter, without
// best-fit substitutes; 0 when code page 932 cannot hold the unit.
uint16_t cp932_platform_encode(char16_t unit);

// Decode table, built once on first use (thread-safe): index = a single byte (0x00-0xFF) or a
// double-byte code (lead << 8 | trail); value = UTF-16 unit or kNoUnit. Single bytes define
// ASCII and half-width katakana only; 0x80, 0xA0 and 0xFD-0xFF are left undefined.
const char16_t* cp932_decode_table();

// Encode table, built once on first use: index = UTF-16 unit; value = code page 932 code
// (a byte below 0x100 or lead << 8 | trail), 0 when the unit has none (unit 0 maps to 0).
// Where several codes decode to one unit, the platform's preferred code is taken.
const uint16_t* cp932_encode_table();

}  // namespace qx::os
