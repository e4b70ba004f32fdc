// The DATE of an entry read back to a file time.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx {

// "14 Nov 2023 18:43:58 +0900" (the formatter's "%t") → 100-ns intervals since 1601-01-01 UTC,
// the zone offset subtracted. 0 for an empty or malformed date, or one before 1601.
uint64_t parse_entry_date(std::string_view date);

}  // namespace qx
