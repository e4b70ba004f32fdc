// The three-byte plane of EUC-JP (0x8F, row, cell: JIS X 0212 and the code page 932 extensions
// placed there), in both directions.
#pragma once

#include <cstdint>

namespace qx {

// (row - 0xA1) * 94 + (cell - 0xA1) → UTF-16 unit; 0 where the plane holds nothing.
extern const char16_t kEucSupplementary[94 * 94];

// Unit → row << 8 | cell (bytes 0xA1-0xFE) of its place in the plane; 0 when it has none.
// Built once on first use (thread-safe).
const uint16_t* euc_supplementary_from_unit();

}  // namespace qx
