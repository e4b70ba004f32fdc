// Inverts the EUC-JP three-byte plane once, so that encoding finds a unit's place directly.
#include "textio/euc_supplementary.h"

#include <memory>

namespace qx {

const uint16_t* euc_supplementary_from_unit() {
  static const std::unique_ptr<uint16_t[]> table = [] {
    std::unique_ptr<uint16_t[]> t(new uint16_t[0x10000]());
    for (unsigned i = 0; i < 94 * 94; ++i) {
      const char16_t u = kEucSupplementary[i];
      if (u != 0 && t[u] == 0) t[u] = static_cast<uint16_t>((0xA1 + i / 94) << 8 | (0xA1 + i % 94));
    }
    return t;
  }();
  return table.get();
}

}  // namespace qx
