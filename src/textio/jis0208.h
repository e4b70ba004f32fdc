// JIS X 0208 row/cell codes (bytes 0x21-0x7E) and Shift-JIS double-byte codes, by the standard
// arithmetic. Rows 1-94 map to the lead bytes 0x81-0x9F and 0xE0-0xEF.
#pragma once

#include <cstdint>

namespace qx {

// j1, j2 in 0x21-0x7E → Shift-JIS lead << 8 | trail.
inline constexpr uint16_t jis_to_sjis(unsigned j1, unsigned j2) {
  const unsigned lead = ((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0);
  unsigned trail;
  if (j1 & 1) {
    trail = j2 + (j2 <= 0x5F ? 0x1F : 0x20);
  } else {
    trail = j2 + 0x7E;
  }
  return static_cast<uint16_t>(lead << 8 | trail);
}

// A Shift-JIS code with a lead of 0x81-0x9F or 0xE0-0xEF and a valid trail → j1 << 8 | j2.
inline constexpr uint16_t sjis_to_jis(unsigned lead, unsigned trail) {
  unsigned j1 = (lead - (lead <= 0x9F ? 0x70 : 0xB0)) << 1;
  unsigned j2;
  if (trail >= 0x9F) {
    j2 = trail - 0x7E;
  } else {
    --j1;
    j2 = trail - (trail >= 0x80 ? 0x20 : 0x1F);
  }
  return static_cast<uint16_t>(j1 << 8 | j2);
}

// True when a Shift-JIS lead byte has JIS X 0208 rows under the arithmetic (the leads from 0xF0
// on would give rows past 94).
inline constexpr bool sjis_lead_in_jis_rows(unsigned lead) {
  return lead <= 0xEF;
}

static_assert(jis_to_sjis(0x24, 0x22) == 0x82A0);  // あ
static_assert(sjis_to_jis(0x82, 0xA0) == 0x2422);
static_assert(jis_to_sjis(0x30, 0x21) == 0x889F);  // 亜
static_assert(sjis_to_jis(0x88, 0x9F) == 0x3021);
static_assert(jis_to_sjis(0x7E, 0x7E) == 0xEFFC);
static_assert(sjis_to_jis(0xEF, 0xFC) == 0x7E7E);
static_assert(jis_to_sjis(0x21, 0x21) == 0x8140);
static_assert(sjis_to_jis(0x81, 0x7E) == 0x215F && sjis_to_jis(0x81, 0x80) == 0x2160);

}  // namespace qx
