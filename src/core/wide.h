// Internal encoding <-> UTF-16, for handing paths and strings to the system and back.
#pragma once

#include <cstdint>
#include <string>

namespace qx {

// Converts n bytes (n < 0: up to the NUL) of the internal encoding: single bytes and code page
// 932 double bytes through the code page's table, 3-byte extension units back to the unit they
// carry. A byte or pair the code page does not define becomes U+FFFD.
std::u16string internal_to_utf16(const char* s, intptr_t n = -1);

// UTF-16 → internal encoding, as text_append_wide converts.
std::string utf16_to_internal(const std::u16string& s);

}  // namespace qx
