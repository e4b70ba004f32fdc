// Reading the switches of a tip text.
#include "ui/tip_switches.h"

#include <cstdlib>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

namespace {

uint32_t switch_bit(Id name) {
  switch (name) {
    case QXID("TOP"):
      return kTipTop;
    case QXID("LEFT"):
      return kTipLeft;
    case QXID("CUR"):
      return kTipCaret;
    case QXID("RES"):
      return kTipResult;
    case QXID("ICOMP"):
      return kTipComplete;
    case QXID("KEY"):
      return kTipKey;
    case QXID("GUIDE"):
      return kTipGuide;
    case QXID("BIG"):
      return kTipBig;
    case QXID("TIME"):
      return kTipTime;
    case QXID("BOTTOM"):
      return kTipBottom;
    case QXID("REFER"):
      return kTipRefer;
    case QXID("TAGNUL"):
      return kTipTagNul;
    default:
      return 0;
  }
}

bool is_alnum(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassAlnum) != 0;
}

}  // namespace

TipSwitches parse_tip_switches(const char* tip) {
  TipSwitches out;
  // A null tip reads as empty. text always points into the caller's string, so that string must
  // outlive the result.
  const char* p = tip ? tip : "";
  for (;;) {
    while (*p == ' ') ++p;
    out.text = p;
    // A '-' that is not followed by a letter or digit ends the switches and belongs to the text.
    if (*p != '-' || !is_alnum(p[1])) return out;
    const char* name = p + 1;
    const char* q = name;
    while (is_alnum(*q)) ++q;
    // The name must end at the end of the string, a blank or '(', so "-CUR, x" is all text.
    if (*q && *q != ' ' && *q != '(') return out;
    const uint32_t bit = switch_bit(pack_identifier_bytes(name, q - name));
    // An unknown name stops here, with text at its '-', so it is shown.
    if (!bit) return out;
    int value = 0;
    if (*q == '(') {
      char* end = nullptr;
      // Example: "-TIME(1500) hi" gives 1500, and the scan resumes after ')'. Without a closing
      // ')', text stays at "-TIME".
      value = static_cast<int>(std::strtol(q + 1, &end, 10));
      if (!end || *end != ')') return out;
      q = end + 1;
    }
    // Without parentheses the bit is still set with the value 0.
    out.set |= bit;
    if (bit == kTipTop) out.top = value;
    if (bit == kTipLeft) out.left = value;
    if (bit == kTipTime) out.time = value;
    if (bit == kTipBottom) out.bottom = value;
    // No blank is needed after ')': "-TIME(5)x" makes "x" the text.
    p = q;
  }
}

}  // namespace qx
