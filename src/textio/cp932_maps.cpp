// Builds the unit → code page 932 map (keeping only codes that decode back to their unit, so that
// conversions through it are lossless) and the table of JIS-row twins of the IBM extensions.
#include "textio/cp932_maps.h"

#include <memory>

#include "os/cp932.h"

namespace qx {
namespace {

constexpr unsigned kFirstHighLead = 0xF0;

struct Maps {
  std::unique_ptr<uint16_t[]> from_unit{new uint16_t[0x10000]()};
  std::unique_ptr<uint16_t[]> twin{new uint16_t[(0xFD - kFirstHighLead) << 8]()};

  Maps() {
    const char16_t* decode = os::cp932_decode_table();
    const uint16_t* encode = os::cp932_encode_table();
    for (unsigned u = 0; u < 0x80; ++u) from_unit[u] = static_cast<uint16_t>(u);
    for (unsigned u = 0x80; u < 0x10000; ++u) {
      const uint16_t code = encode[u];
      if (code != 0 && decode[code] == u) from_unit[u] = code;
    }
    // The first code below the high leads for each unit, then the twins of the high-lead codes.
    std::unique_ptr<uint16_t[]> low_code(new uint16_t[0x10000]());
    for (unsigned code = 0x8100; code < (kFirstHighLead << 8); ++code) {
      const char16_t u = decode[code];
      if (u != os::kNoUnit && low_code[u] == 0) low_code[u] = static_cast<uint16_t>(code);
    }
    for (unsigned code = kFirstHighLead << 8; code < 0xFD00; ++code) {
      const char16_t u = decode[code];
      if (u != os::kNoUnit) twin[code - (kFirstHighLead << 8)] = low_code[u];
    }
  }
};

const Maps& maps() {
  static const Maps m;  // thread-safe initialisation
  return m;
}

}  // namespace

const uint16_t* cp932_from_unit() {
  return maps().from_unit.get();
}
const char16_t* cp932_to_unit() {
  return os::cp932_decode_table();
}

uint16_t cp932_jis_twin(uint16_t code) {
  if (code < (kFirstHighLead << 8) || code >= 0xFD00) return 0;
  return maps().twin[code - (kFirstHighLead << 8)];
}

}  // namespace qx
