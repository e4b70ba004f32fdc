// The switches at the start of a tip text ("-CUR -KEY 見出し"): where the tip goes and which keys
// it takes. They are removed before the text is shown.
#pragma once

#include <cstdint>

namespace qx {

enum TipSwitch : uint32_t {
  kTipTop = 1 << 0,       // TOP(n): fixed screen y
  kTipLeft = 1 << 1,      // LEFT(n): fixed screen x
  kTipCaret = 1 << 2,     // CUR: at the caret of the focused view; Esc closes and is consumed
  kTipResult = 1 << 3,    // RES: like CUR, further right and down
  kTipComplete = 1 << 4,  // ICOMP: a completion list that takes Enter, Up and Down
  kTipKey = 1 << 5,       // KEY: Esc closes and is consumed
  kTipGuide = 1 << 6,     // GUIDE
  kTipBig = 1 << 7,       // BIG
  kTipTime = 1 << 8,      // TIME(n): hidden after n milliseconds
  kTipBottom = 1 << 9,    // BOTTOM(n): fixed screen y of the bottom edge
  kTipRefer = 1 << 10,    // REFER: list keys go to the tip, as with ICOMP
  kTipTagNul = 1 << 11,   // TAGNUL
};

struct TipSwitches {
  uint32_t set = 0;  // TipSwitch bits
  int top = 0, left = 0, time = 0, bottom = 0;
  const char* text = nullptr;  // where the shown text begins
};

// Reads the leading switches: blanks between them are skipped; the first word that is not a
// known switch starts the text.
TipSwitches parse_tip_switches(const char* tip);

}  // namespace qx
