// Scalar values of header record fields: integers, fixed-point numbers, identifiers and
// prefixed numbers, read from and written to their text forms.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace qx::record_impl {

// The value of n bytes as kind 4 (an identifier when it begins with a letter), 5 (tenths),
// 6 (hundredths), 7 (identifier) or 9 ("lp:" number); 0 when it does not parse.
int64_t read_number(const char* p, intptr_t n, uint32_t kind);
// The unsigned decimal after the prefix; 0 when the value does not begin with it.
int64_t read_prefixed_number(const char* p, intptr_t n, const char* prefix);
// 0-15 for a hexadecimal digit, else -1.
int hex_digit(char c);

// Prints the value in the written form of kind 4, 5, 6 or 9 at the text's cursor; zero_pad
// gives the 10-digit form of the packed dates. Returns the bytes written.
intptr_t print_number(Text* text, int32_t value, uint32_t kind, bool zero_pad);

}  // namespace qx::record_impl
