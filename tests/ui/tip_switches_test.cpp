// The switches at the start of a tip: which are read, their numbers, and where the text begins.
#include "ui/tip_switches.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

TEST(TipSwitches, ReadsLeadingSwitches) {
  const struct {
    const char* tip;
    uint32_t set;
    int top, left, time, bottom;
    const char* text;
  } cases[] = {
      {"見出し", 0, 0, 0, 0, 0, "見出し"},
      {"-CUR -KEY 見出し", kTipCaret | kTipKey, 0, 0, 0, 0, "見出し"},
      {"-TOP(120) -LEFT(30) text", kTipTop | kTipLeft, 120, 30, 0, 0, "text"},
      {"-time(500) -bottom(700) -big x", kTipTime | kTipBottom | kTipBig, 0, 0, 500, 700, "x"},
      {"-ICOMP -REFER -GUIDE -TAGNUL -RES a", kTipComplete | kTipRefer | kTipGuide | kTipTagNul | kTipResult,
       0, 0, 0, 0, "a"},
      // The first word that is no switch starts the text, dashes and all.
      {"-CUR -x1 rest", kTipCaret, 0, 0, 0, 0, "-x1 rest"},
      {"- not a switch", 0, 0, 0, 0, 0, "- not a switch"},
      {"-TOP(12 broken", 0, 0, 0, 0, 0, "-TOP(12 broken"},
      {"-KEY", kTipKey, 0, 0, 0, 0, ""},
      {"", 0, 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const TipSwitches s = parse_tip_switches(c.tip);
    EXPECT_EQ(s.set, c.set) << c.tip;
    EXPECT_EQ(s.top, c.top) << c.tip;
    EXPECT_EQ(s.left, c.left) << c.tip;
    EXPECT_EQ(s.time, c.time) << c.tip;
    EXPECT_EQ(s.bottom, c.bottom) << c.tip;
    EXPECT_EQ(std::string(s.text), c.text) << c.tip;
  }
  EXPECT_EQ(std::string(parse_tip_switches(nullptr).text), "");
}

}  // namespace
}  // namespace qx
