// Attribute lists to records and back: blank-separated items, parameters, TAB-separated lines,
// the quote-count form, and values that must survive the round trip.
#include "core/attributes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/record.h"
#include "record_fixture.h"

namespace qx {
namespace {

using testing::content;
using testing::text_of;
using testing::TextPtr;

std::string to_record(const std::string& source, uint32_t options) {
  TextPtr r(attributes_to_record(source.c_str(), options));
  return r ? content(r.get()) : "<null>";
}

std::string to_attributes(const std::string& record, uint32_t options) {
  TextPtr a(record_to_attributes(text_of(record).get(), options));
  return a ? content(a.get()) : "<null>";
}

TEST(AttributesRead, ItemsBecomeFieldLines) {
  const struct {
    const char* source;
    uint32_t options;
    const char* record;
  } cases[] = {
      {"a=1 b=\"x y\"  c='q r'\td", 0, "a: 1\r\nb: x y\r\nc: q r\r\nd: \r\n"},
      {"cb text=%p id=OPEN", 0, "cb: \r\ntext: %p\r\nid: OPEN\r\n"},
      {"t=2\"say \"hi\"\" n=12 m=1'", 0, "t: say \"hi\"\r\nn: 12\r\nm: 1'\r\n"},
      {"a=\" x\"", 0, "a:\t x\r\n"},
      {"a=1", kAttrTab, "a\t1\r\n"},
      {"", 0, ""},
      // Quotes that never close take the rest of the line; so does a count larger than the
      // quotes that follow.
      {"a=\"xyz b=1", 0, "a: xyz b=1\r\n"},
      {"a=9\"x\" b=1", 0, "a: x\" b=1\r\n"},
      {"a=99999999999999999999\"x", 0, "a: x\r\n"},
      // One line only: a line end in a plain string ends the list.
      {"a=1\nEVIL=2", 0, "a: 1\r\n"},
      {"text/plain; charset=\"euc\" ;q = 0.5;;x=a=b", kAttrParameters,
       ": text/plain\r\ncharset: euc\r\nq: 0.5\r\nx: a=b\r\n"},
      {"\"a;b=c\";n=1\"q\"", kAttrParameters, ": a;b=c\r\nn: q\"\r\n"},
      // No field name can hold a TAB, or a colon and a blank, or begin a separator line.
      {"a\tb=1; c =2;d: e=3;\x08<mh>=4", kAttrParameters, "c: 2\r\n"},
      {"a: 1\tb:two\t\tbare", kAttrLines, "a: 1\r\nb: two\r\nbare: \r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_record(c.source, c.options), c.record) << c.source;
}

TEST(AttributesRead, ATextGivesItsCurrentLine) {
  TextPtr t = text_of("skip=1\r\nx=1 y=2\r\nz=3");
  text_next_line(t.get());
  TextPtr r(attributes_to_record(t.get(), 0));
  EXPECT_EQ(content(r.get()), "x: 1\r\ny: 2\r\n");
  EXPECT_EQ(record_get_int(r.get(), QXID("Y")), 2);
}

TEST(AttributesWrite, FieldsBecomeItems) {
  const struct {
    const char* record;
    uint32_t options;
    const char* attributes;
  } cases[] = {
      {"a: 1\r\nb: x y\r\nnot a field\r\n\r\nbody: no\r\n", 0, "a=\"1\" b=\"x y\""},
      {"t: say \"hi\"\r\n", 0, "t=2\"say \"hi\"\""},
      {"charset: euc\r\n: text/plain\r\n", kAttrParameters, "text/plain;charset=\"euc\""},
      {": text/plain\r\nCharset: euc\r\n", kAttrParameters | kAttrLowerNames | kAttrNoQuotes,
       "text/plain;charset=euc"},
      {"A: x y\r\nB: \r\nC: 'q\r\n", kAttrNoQuotes, "A=\"x y\" B=\"\" C=\"'q\""},
      {"a: 1\r\nb: two\r\n", kAttrLines, "a: 1\tb: two"},
      {"\x83\x41"
       "B: 1\r\n",
       kAttrLowerNames,
       "\x83\x41"
       "b=\"1\""},  // the trail byte 0x41 is no letter
      // A name may hold colons: its own is the one a blank follows (found by fuzzing: "a:=1" read
      // as parameters did not come back).
      {"x:cdate: 5\r\nurl: http://x\r\na:: 1\r\nb:c\r\n", 0,
       "x:cdate=\"5\" url=\"http://x\" a:=\"1\" b=\"c\""},
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(to_attributes(c.record, c.options), c.attributes) << c.record;
  TextPtr tabbed = text_of("a\t1\r\next:\tx\r\n");
  tabbed->flags |= kTextTabFields;
  TextPtr a(record_to_attributes(tabbed.get(), 0));
  EXPECT_EQ(content(a.get()), "a=\"1\" ext:=\"x\"");
  TextPtr back(attributes_to_record(a.get(), kAttrTab));
  EXPECT_EQ(content(back.get()), "a\t1\r\next:\tx\r\n");
}

// Every value written by record_to_attributes reads back unchanged, in each mode.
TEST(AttributesRoundTrip, ValuesSurvive) {
  const char* values[] = {"say \"hi\"", "\"",  "\"\"", "'", "it's", "a;b",
                          " lead",      "x=y", "12\"", "7", "",     "\x95\x5C"};
  for (uint32_t options : {0u, kAttrNoQuotes, kAttrParameters, kAttrParameters | kAttrNoQuotes}) {
    for (const char* v : values) {
      TextPtr r = text_of(": primary;x\r\n");
      ASSERT_TRUE(record_set_string(r.get(), "name:", v));
      TextPtr line(record_to_attributes(r.get(), options));
      TextPtr back(attributes_to_record(line.get(), options));
      EXPECT_EQ(testing::value_of(back.get(), "name:"), v) << content(line.get()) << " options " << options;
      EXPECT_EQ(testing::value_of(back.get(), header_name(0)), "primary;x") << content(line.get());
    }
  }
}

}  // namespace
}  // namespace qx
