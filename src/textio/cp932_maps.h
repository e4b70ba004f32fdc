// Mappings between UTF-16 units and code page 932 codes that the converters share, derived once
// from the code page 932 tables of os/cp932.h (never from the locale).
#pragma once

#include <cstdint>

namespace qx {

// Unit → code page 932 code (a byte, or lead << 8 | trail) that decodes back to the same unit;
// 0 when code page 932 cannot hold the unit. Units below 0x80 map to themselves.
const uint16_t* cp932_from_unit();

// Code page 932 code (a byte, or lead << 8 | trail) → UTF-16 unit; os::kNoUnit when undefined.
const char16_t* cp932_to_unit();

// For a double-byte code whose lead byte lies past the JIS X 0208 rows (0xF0-0xFC: the IBM
// extensions), a code with a lead byte of 0xEF or below that stands for the same character
// (the NEC-selected twin); 0 when there is none.
uint16_t cp932_jis_twin(uint16_t code);

}  // namespace qx
