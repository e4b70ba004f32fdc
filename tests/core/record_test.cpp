// Header records: field names in every form, value kinds, writing in place (the settings file
// must change only where a value changed), blocks of record lists, attached texts and the
// records of new messages.
#include "core/record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/format.h"
#include "core/timestamp.h"
#include "record_fixture.h"

namespace qx {
namespace {

using testing::content;
using testing::str;
using testing::text_of;
using testing::TextPtr;

// The 64-bit packing of a name of up to 12 letters and digits (bijective base 36).
uint64_t pack_wide(const char* s) {
  uint64_t v = 0;
  // Letters map to 1..26 ('A' − 64) and digits to 27..36 ('0' − 21), the same digits as the 32-bit
  // packing; "AA" gives 1 × 36 + 1 = 37. Only capital letters and digits give meaningful values.
  for (; *s; ++s) v = v * 36 + static_cast<uint64_t>(*s >= 'A' ? *s - 64 : *s - 21);
  return v;
}

std::string get(Text* r, FieldName name, uint32_t options = 0) {
  return testing::value_of(r, name, options);
}

struct NameCase {
  FieldName name;
  bool tab_mode;
  std::string line;  // as written with the value "v"
};

TEST(RecordNames, EachFormWritesItsName) {
  const std::string long_raw(100, 'a');
  // 79 letters then a two-byte character would need bytes 80 and 81; the cut at 80 bytes falls
  // back before the character, so the name written is 79 letters.
  const std::string dbcs_at_cut = std::string(79, 'a') + "\x95\x5C";  // the 2-byte character would pass 80
  const NameCase cases[] = {
      {QXID("SETUP"), false, "SETUP: v\r\n"},
      {QXID("SETUP"), true, "SETUP\tv\r\n"},
      {header_name(QXID("TITLE")), false, "Subject: v\r\n"},
      {header_name(QXID("MID")), false, "Message-Id: v\r\n"},
      {header_name(QXID("CENCOD")), false, "Content-Transfer-Encoding: v\r\n"},
      {header_name(QXID("DATE")), false, "Date: v\r\n"},
      {header_name(QXID("XCDATE")), false, "x:cdate: v\r\n"},
      {header_name(QXID("_FNAME")), false, "_fname: v\r\n"},
      {header_name(0), false, ": v\r\n"},
      {header_name(QXID("TITLE")), true, "Subject:\tv\r\n"},
      {"ext:", false, "ext: v\r\n"},
      {"ext:", true, "ext:\tv\r\n"},
      {long_name(pack_wide("LONGERNAME12")), false, "LONGERNAME12: v\r\n"},
      {raw_name(long_raw.c_str()), false, std::string(80, 'a') + " v\r\n"},
      {raw_name(dbcs_at_cut.c_str()), false, std::string(79, 'a') + " v\r\n"},
  };
  // Each case writes the value into an empty record and reads it back by the same name; raw names
  // are written with a blank and no colon, header names as their mail header, and literal names
  // with their own colon.
  for (const NameCase& c : cases) {
    TextPtr r = text_of("");
    // kTextTabFields puts one TAB between name and value instead of ": ".
    if (c.tab_mode) r->flags |= kTextTabFields;
    ASSERT_TRUE(record_set_string(r.get(), c.name, "v")) << c.line;
    EXPECT_EQ(content(r.get()), c.line);
    EXPECT_EQ(get(r.get(), c.name), "v") << c.line;
  }
}

TEST(RecordNames, NamesThatCannotBeWrittenAreRefused) {
  TextPtr r = text_of("A: 1\r\n");
  const std::string long_literal(81, 'a');
  for (FieldName bad : {FieldName(Id{0}), FieldName("x\r\n:"), FieldName(""), FieldName(long_literal.c_str()),
                        FieldName(static_cast<const char*>(nullptr)), long_name(0)}) {
    // Each of these names is refused for writing and finds nothing on reading: id 0, a line end
    // inside, empty, more than 80 bytes, null, and a wide id of 0.
    EXPECT_FALSE(record_set_string(r.get(), bad, "v"));
    EXPECT_EQ(get(r.get(), bad), "<none>");
  }
  EXPECT_EQ(content(r.get()), "A: 1\r\n");
}

TEST(RecordNames, MatchIgnoresCaseOfSingleByteLettersOnly) {
  // 0x82 0x61 and 0x82 0x41 are two double-byte characters whose trail bytes happen to be the
  // letters a and A: they must not be taken for each other.
  TextPtr r = text_of("subject: s\r\n\x82\x41: upper\r\nsetupx: no\r\nSETUP: yes\r\n");
  // "subject:" matches the TITLE header despite its case, and "setupx" does not match SETUP
  // because the name must end at the colon.
  EXPECT_EQ(get(r.get(), header_name(QXID("TITLE"))), "s");
  EXPECT_EQ(get(r.get(), "\x82\x41:"), "upper");
  EXPECT_EQ(get(r.get(), "\x82\x61:"), "<none>");
  EXPECT_EQ(get(r.get(), QXID("SETUP")), "yes");
}

TEST(RecordRead, SeparatorAfterTheNameIsOneTabOrARunOfBlanks) {
  const struct {
    const char* record;
    const char* value;
  } cases[] = {
      {"A:v\r\n", "v"},       {"A:   v\r\n", "v"},  {"A:\t  v\r\n", "  v"},
      {"A:\t\tv\r\n", "\tv"}, {"A: \r\n", ""},      {"A:", ""},
      {"A: v", "v"},          {"A: v\rw\r\n", "v"}, {"B: 1\r\nA: 2\r\n", "2"},
  };
  // A TAB after the colon is the whole separator and blanks after it belong to the value;
  // otherwise a run of spaces is skipped. A lone CR ends the value ("v\rw" reads "v"), and a last
  // line with no line end still reads.
  for (const auto& c : cases) EXPECT_EQ(get(text_of(c.record).get(), QXID("A")), c.value) << c.record;
  // In a TAB-separated text the name is followed by exactly one TAB and the value starts there.
  TextPtr tabbed = text_of("A: no\r\nA\t  v\r\next:\tx\r\n");
  tabbed->flags |= kTextTabFields;
  // The colon form "A: no" is not matched in a TAB-separated text, while a literal name keeps its
  // own colon.
  EXPECT_EQ(get(tabbed.get(), QXID("A")), "  v");
  EXPECT_EQ(get(tabbed.get(), "ext:"), "x");
}

TEST(RecordRead, ValueKinds) {
  const struct {
    const char* value;
    uint32_t kind;
    int64_t number;
  } cases[] = {
      {"42", kValueInt, 42},
      {"-42", kValueInt, -42},
      {"4294967295", kValueInt, -1},  // unsigned 32-bit values come back bit for bit
      {"STD", kValueInt, QXID("STD")},
      {"", kValueInt, 0},
      {"x1", kValueInt, QXID("X1")},
      {"?", kValueInt, 0},
      {"12.5", kValueTenths, 125},
      {"-3", kValueTenths, -30},
      {"-0.5", kValueTenths, -5},
      {"7.", kValueTenths, 70},
      {"1.2", kValueHundredths, 120},
      {"12.05", kValueHundredths, 1205},
      {"-1.25", kValueHundredths, -125},
      {"abc", kValueId, QXID("ABC")},
      {"lp:77", kValueLp, 77},
      {"77", kValueLp, 0},
      {"htext:12", kValueAttached, 12},
  };
  // Int reads a decimal or, failing that, packs the value as a name ("x1" becomes X1, "?" gives
  // 0). Tenths and hundredths scale by 10 and 100 ("7." gives 70, "1.2" gives 120). The lp kind
  // needs its "lp:" prefix, else 0.
  for (const auto& c : cases) {
    TextPtr r = text_of(std::string("N: ") + c.value + "\r\n");
    FieldValue v;
    ASSERT_TRUE(record_get_field(r.get(), QXID("N"), c.kind, &v)) << c.value;
    // Compared as 32-bit values, so "4294967295" read as −1 passes.
    EXPECT_EQ(static_cast<int32_t>(v.number), static_cast<int32_t>(c.number))
        << c.value << " kind " << c.kind;
  }
}

TEST(RecordRead, StringKindsCopiesAndTexts) {
  // The literal is split after "\x95\x5C" because a hex escape takes every following hex digit,
  // and "A" would otherwise join it.
  TextPtr r = text_of(
      "E: \r\nS: \x95\x5C"
      "A\r\nL: one\r\n  two\r\n\tthree\r\nM: x\r\n");
  EXPECT_EQ(get(r.get(), QXID("E")), "");
  // An empty value reads as "", but kValueNonEmpty treats it as absent, as a missing field is.
  EXPECT_EQ(record_get_string(r.get(), QXID("E"), nullptr, kValueNonEmpty), nullptr);
  EXPECT_EQ(record_get_string(r.get(), QXID("NONE")), nullptr);

  FieldValue v;
  ASSERT_TRUE(record_get_field(r.get(), QXID("S"), kValueCopy, &v));
  EXPECT_STREQ(v.copy,
               "\x95\x5C"
               "A");
  // The copy is heap memory the caller frees with std::free; so is the UTF-16 form below.
  std::free(v.copy);
  ASSERT_TRUE(record_get_field(r.get(), QXID("S"), kValueWide, &v));
  EXPECT_EQ(std::u16string(v.wide), u"表A");
  std::free(v.wide);

  // Without the continuation option a value ends with its line; with it the following lines that
  // begin with a blank belong to it and are joined by one blank.
  TextPtr one(record_get_text(r.get(), QXID("L")));
  EXPECT_EQ(content(one.get()), "one");
  TextPtr joined(record_get_text(r.get(), QXID("L"), kFieldContinuation));
  EXPECT_EQ(content(joined.get()), "one two three");
  // As a string the continued value spans the raw lines, line ends and leading blanks included;
  // only record_get_text joins them.
  EXPECT_EQ(get(r.get(), QXID("L"), kFieldContinuation), "one\r\n  two\r\n\tthree");
  EXPECT_EQ(get(r.get(), QXID("M"), kFieldContinuation), "x");
}

TEST(RecordWrite, NumbersInTheirWrittenForms) {
  const struct {
    uint32_t kind;
    int32_t value;
    const char* written;
  } cases[] = {
      {kValueInt, -1, "-1"},     {kValueTenths, 125, "12.5"},       {kValueTenths, -5, "-0.5"},
      {kValueTenths, 120, "12"}, {kValueHundredths, 1205, "12.05"}, {kValueHundredths, -1250, "-12.5"},
      {kValueLp, 7, "lp:7"},
  };
  // Each value is written then read back as the same kind: tenths 120 drops its ".0" ("12"),
  // hundredths −1250 drops a trailing zero ("-12.5").
  for (const auto& c : cases) {
    TextPtr r = text_of("");
    ASSERT_TRUE(record_set_int(r.get(), QXID("N"), c.value, c.kind));
    EXPECT_EQ(get(r.get(), QXID("N")), c.written);
    EXPECT_EQ(record_get_int(r.get(), QXID("N"), c.kind), c.value) << c.written;
  }
  // The packed dates are written with ten digits in header form only.
  TextPtr r = text_of("");
  // Under its header name XEDATE is zero-padded to ten digits and XCDATE written unsigned
  // (0xF0000000 is 4,026,531,840); the plain name XYDATE is written as is, and record_set_id
  // writes the name in capitals.
  record_set_int(r.get(), header_name(QXID("XEDATE")), 123);
  record_set_int(r.get(), header_name(QXID("XCDATE")), static_cast<int32_t>(0xF0000000u));
  record_set_int(r.get(), QXID("XYDATE"), 123);
  record_set_id(r.get(), QXID("KIND"), QXID("std"));
  EXPECT_EQ(content(r.get()), "x:edate: 0000000123\r\nx:cdate: 4026531840\r\nXYDATE: 123\r\nKIND: STD\r\n");
  EXPECT_EQ(static_cast<uint32_t>(record_get_int(r.get(), header_name(QXID("XCDATE")))), 0xF0000000u);
  EXPECT_EQ(record_get_id(r.get(), QXID("KIND")), QXID("STD"));
}

// The installation settings file: rewriting fields keeps every other byte, its separators and
// its line ends; a new field goes at the end of the header block.
TEST(RecordWrite, SettingsFileIsRewrittenInPlace) {
  TextPtr r = text_of("SETUP: 1\r\nNEW:\t0\r\nICON:   QX Editor\r\nCOMMON:1\r\nSPEAK: 0");
  // Each rewrite keeps the field's own separator ("NEW:\t", "ICON:   ", "COMMON:") and the name as
  // spelled in the file, since "common" matches COMMON. The last line, lacking a line end, gets CR
  // LF before the new fields CFGVER and SCHMAT.
  ASSERT_TRUE(record_set_int(r.get(), QXID("SETUP"), 2));
  ASSERT_TRUE(record_set_int(r.get(), QXID("NEW"), 0));
  ASSERT_TRUE(record_set_string(r.get(), QXID("ICON"), "QX"));
  ASSERT_TRUE(record_set_int(r.get(), QXID("common"), 17));
  ASSERT_TRUE(record_set_int(r.get(), QXID("CFGVER"), 100));
  ASSERT_TRUE(record_set_int(r.get(), QXID("SCHMAT"), 0));
  EXPECT_EQ(content(r.get()),
            "SETUP: 2\r\nNEW:\t0\r\nICON:   QX\r\nCOMMON:17\r\nSPEAK: 0\r\nCFGVER: 100\r\nSCHMAT: 0\r\n");

  // Writing the value a field already has leaves the text untouched (and not modified).
  const uint32_t changes = r->change_count;
  ASSERT_TRUE(record_set_int(r.get(), QXID("SETUP"), 2));
  // change_count counts modifications; writing an equal value leaves it unchanged.
  EXPECT_EQ(r->change_count, changes);

  TextPtr tabbed = text_of("SETUP\t1\r\nICON\told\r\n");
  tabbed->flags |= kTextTabFields;
  // In a TAB text the value's leading blank follows the single TAB, and the new field is written
  // with a TAB too.
  ASSERT_TRUE(record_set_string(tabbed.get(), QXID("ICON"), " new"));
  ASSERT_TRUE(record_set_int(tabbed.get(), QXID("NEW"), 0));
  EXPECT_EQ(content(tabbed.get()), "SETUP\t1\r\nICON\t new\r\nNEW\t0\r\n");
}

TEST(RecordWrite, NewFieldGoesBeforeTheEmptyLineOrTheNextRecord) {
  TextPtr body = text_of("A: 1\r\n\r\nbody: text\r\n");
  ASSERT_TRUE(record_set_string(body.get(), QXID("B"), "2"));
  // Without the block option a new field joins the first header block: before its empty line, or
  // before the separator of the next record.
  EXPECT_EQ(content(body.get()), "A: 1\r\nB: 2\r\n\r\nbody: text\r\n");

  TextPtr list = text_of("\x08<mh>\r\nA: 1\r\n\x08<mh>\r\nA: 2\r\n");
  ASSERT_TRUE(record_set_string(list.get(), QXID("B"), "x"));
  EXPECT_EQ(content(list.get()), "\x08<mh>\r\nA: 1\r\nB: x\r\n\x08<mh>\r\nA: 2\r\n");
}

TEST(RecordWrite, ValuesThatBeginWithBlanksReadBackWhole) {
  const struct {
    const char* before;
    const char* value;
    const char* after;
  } cases[] = {
      {"A: x\r\n", " y", "A:\t y\r\n"}, {"A:\tx\r\n", " y", "A:\t y\r\n"}, {"A:x\r\n", "\ty", "A: \ty\r\n"},
      {"A:x\r\n", "y", "A:y\r\n"},      {"", " y", "A:\t y\r\n"},
  };
  // A value starting with a space is written after a TAB and one starting with a TAB after a
  // space, so reading returns it whole; otherwise the existing separator stays, as "A:y" shows.
  for (const auto& c : cases) {
    TextPtr r = text_of(c.before);
    ASSERT_TRUE(record_set_string(r.get(), QXID("A"), c.value));
    EXPECT_EQ(content(r.get()), c.after);
    EXPECT_EQ(get(r.get(), QXID("A")), c.value);
  }
}

TEST(RecordWrite, LineEndsInValuesAndContinuationLines) {
  TextPtr r = text_of("A: one\r\n two\r\nB: 1\r\n");
  // A line end would start a field of its own: refused, nothing changes.
  EXPECT_FALSE(record_set_string(r.get(), QXID("B"), "2\r\nEVIL: 1"));
  EXPECT_FALSE(record_set_string(r.get(), QXID("C"), "x\ny"));
  EXPECT_EQ(content(r.get()), "A: one\r\n two\r\nB: 1\r\n");
  // With the continuation option the old value's continuation lines are replaced and each line
  // end of the new value starts a continuation line.
  ASSERT_TRUE(record_set_string(r.get(), QXID("A"), "x\ny\r\nz", kFieldContinuation));
  EXPECT_EQ(content(r.get()), "A: x\r\n y\r\n z\r\nB: 1\r\n");
  TextPtr joined(record_get_text(r.get(), QXID("A"), kFieldContinuation));
  EXPECT_EQ(content(joined.get()), "x y z");
}

TEST(RecordWrite, NoOverwriteAndMissingTexts) {
  TextPtr r = text_of("A: 1\r\n");
  // kFieldNoOverwrite fails when the field exists and writes it when it does not.
  EXPECT_FALSE(record_set_int(r.get(), QXID("A"), 2, kFieldNoOverwrite));
  EXPECT_TRUE(record_set_int(r.get(), QXID("B"), 2, kFieldNoOverwrite));
  EXPECT_EQ(content(r.get()), "A: 1\r\nB: 2\r\n");
  // A null record or value fails without effect, and reading from a null record gives 0.
  EXPECT_FALSE(record_set_int(nullptr, QXID("A"), 1));
  EXPECT_FALSE(record_set_string(r.get(), QXID("A"), nullptr));
  EXPECT_EQ(record_get_int(nullptr, QXID("A")), 0);
  EXPECT_FALSE(record_remove_field(nullptr, QXID("A")));
  EXPECT_FALSE(record_new(nullptr));
}

TEST(RecordWrite, FailedGrowthLeavesTheRecordAsItWas) {
  // Each value fits a small text's first buffer, so only the record's own growth fails.
  TextPtr r = text_of("A: 1\r\n");
  const std::string big(248, 'x');
  {
    testing::FailAllocations fail(8000);
    // Both the rewrite of A and the new field B fail under the allocation limit, and neither
    // leaves a partial value behind.
    EXPECT_FALSE(record_set_string(r.get(), QXID("A"), big.c_str()));
    EXPECT_FALSE(record_set_string(r.get(), QXID("B"), big.c_str()));
  }
  EXPECT_EQ(content(r.get()), "A: 1\r\n");
}

TEST(RecordDefaults, MissingFieldsGetTheirDefaultWritten) {
  TextPtr r = text_of("A: 5\r\n");
  // When the field is missing, the default is returned and also written into the record, in call
  // order.
  EXPECT_EQ(record_get_int_or(r.get(), QXID("A"), 9), 5);
  EXPECT_EQ(record_get_int_or(r.get(), QXID("B"), 9), 9);
  intptr_t n = 0;
  const char* p = record_get_string_or(r.get(), QXID("C"), "dflt", &n);
  EXPECT_EQ(str(p, n), "dflt");
  EXPECT_EQ(content(r.get()), "A: 5\r\nB: 9\r\nC: dflt\r\n");
}

// With the block option a field is looked up and added in the record the cursor is in.
TEST(RecordBlock, AccessStaysInTheCurrentRecord) {
  TextPtr list = text_of("A: head\r\n\x08<mh>\r\nA: first\r\n\r\nB: body\r\n\x08<mh>\r\nB: second\r\n");
  const intptr_t second = static_cast<intptr_t>(std::string(text_contents(list.get())).rfind("B: second"));
  // The cursor is set inside the "B: second" line of the last record.
  text_set_pos(list.get(), second + 3);
  // Without the option the search starts from the text's beginning, so the first record's A is
  // found.
  EXPECT_EQ(get(list.get(), QXID("A")), "head");
  EXPECT_EQ(get(list.get(), QXID("A"), kFieldBlock), "<none>");
  EXPECT_EQ(get(list.get(), QXID("B"), kFieldBlock), "second");
  // C is added at the end of the cursor's record, which is the last one.
  ASSERT_TRUE(record_set_int(list.get(), QXID("C"), 3, kFieldBlock));
  EXPECT_EQ(text_pos(list.get()), second + 3) << "the cursor stays in its record";
  // The cursor on a separator line belongs to the record the line introduces; a field after the
  // empty line of a record is part of its body, not of its header block.
  text_set_pos(list.get(), 9);
  EXPECT_EQ(get(list.get(), QXID("A"), kFieldBlock), "first");
  EXPECT_EQ(get(list.get(), QXID("B"), kFieldBlock), "<none>");
  EXPECT_EQ(content(list.get()),
            "A: head\r\n\x08<mh>\r\nA: first\r\n\r\nB: body\r\n\x08<mh>\r\nB: second\r\nC: 3\r\n");
}

TEST(RecordRemove, FieldsAndExtensionFields) {
  TextPtr r =
      text_of("XCDATE: 1\r\nSubject: s\r\nx:edate: 2\r\nA: 1\r\n more\r\nXA: 3\r\n\r\nXBODY: stays\r\n");
  // Fields whose names start with X or "x:" are removed from the header block only: XCDATE,
  // x:edate and XA make 3, while XBODY after the empty line stays and A's continuation line is
  // kept.
  EXPECT_EQ(record_remove_extension_fields(r.get()), 3);
  EXPECT_EQ(content(r.get()), "Subject: s\r\nA: 1\r\n more\r\n\r\nXBODY: stays\r\n");
  // With the continuation option the " more" line goes with A; a second removal finds nothing.
  EXPECT_TRUE(record_remove_field(r.get(), QXID("A"), kFieldContinuation));
  EXPECT_FALSE(record_remove_field(r.get(), QXID("A")));
  EXPECT_EQ(content(r.get()), "Subject: s\r\n\r\nXBODY: stays\r\n");
}

TEST(RecordBytes, HexPairsAndPercent) {
  TextPtr r = text_of("H: 0a1BfF zz\r\nP: 50%\r\nQ: 50\r\nR: %\r\nS: a%\r\n");
  unsigned char buf[8];
  // Hex pairs are read in either case until the first non-hex byte, so "zz" adds nothing; the rest
  // of the buffer is zero, a smaller capacity caps the count, and a missing field returns 0.
  EXPECT_EQ(record_get_bytes(r.get(), QXID("H"), buf, sizeof buf), 3);
  EXPECT_EQ(buf[0], 0x0A);
  EXPECT_EQ(buf[1], 0x1B);
  EXPECT_EQ(buf[2], 0xFF);
  EXPECT_EQ(buf[3], 0);
  EXPECT_EQ(record_get_bytes(r.get(), QXID("H"), buf, 2), 2);
  EXPECT_EQ(record_get_bytes(r.get(), QXID("NONE"), buf, sizeof buf), 0);
  EXPECT_EQ(buf[0], 0) << "zeroed first";
  // "50%" and a lone "%" count as a percent, while "a%" does not.
  EXPECT_TRUE(record_has_percent(r.get(), QXID("P")));
  EXPECT_FALSE(record_has_percent(r.get(), QXID("Q")));
  EXPECT_TRUE(record_has_percent(r.get(), QXID("R")));
  EXPECT_FALSE(record_has_percent(r.get(), QXID("S")));
}

TEST(RecordAttach, AttachedTextsAreHeldAndReleasedWithTheirField) {
  TextPtr r = text_of("");
  TextPtr a = text_of("first");
  TextPtr b = text_of("second");
  // The record takes one reference on the attached text, and the field's value then starts with
  // "htext:".
  ASSERT_TRUE(record_attach_text(r.get(), QXID("T"), a.get()));
  ASSERT_TRUE(record_attach_text(r.get(), QXID("T"), a.get()));
  EXPECT_EQ(a->refs, 2) << "attaching the same text again takes no second reference";
  FieldValue v;
  ASSERT_TRUE(record_get_field(r.get(), QXID("T"), kValueAttached, &v));
  EXPECT_EQ(v.text, a.get());
  EXPECT_EQ(get(r.get(), QXID("T")).rfind("htext:", 0), 0u);

  ASSERT_TRUE(record_attach_text(r.get(), QXID("T"), b.get()));
  EXPECT_EQ(a->refs, 1) << "replacing the field released the old text";
  EXPECT_EQ(b->refs, 2);
  EXPECT_TRUE(record_remove_field(r.get(), QXID("T")));
  EXPECT_EQ(b->refs, 1);

  // A handle read from a file is never taken for a text the record does not hold.
  TextPtr forged = text_of("T: htext:" + std::to_string(reinterpret_cast<uintptr_t>(a.get())) + "\r\n");
  ASSERT_TRUE(record_get_field(forged.get(), QXID("T"), kValueAttached, &v));
  EXPECT_EQ(v.text, nullptr);

  ASSERT_TRUE(record_attach_text(r.get(), QXID("U"), a.get()));
  // Releasing the record drops the reference held through field U.
  r.reset();
  EXPECT_EQ(a->refs, 1) << "released with the record";
}

// Owner callback: handles only SETCLM, whose first argument points to a FieldWrite, and returns 1
// only for field A with the value "12.5"; any other write reports failure.
intptr_t take_write(Text*, Id message, intptr_t a, intptr_t) {
  if (message != QXID("SETCLM")) return 0;
  const auto* w = reinterpret_cast<const FieldWrite*>(a);
  return w->name.id == QXID("A") && std::string(w->value, static_cast<size_t>(w->length)) == "12.5";
}

TEST(RecordOwner, FieldWritesGoToTheOwnerOrTheChild) {
  TextPtr r = text_of("");
  // kTextOwnerNotify1 sends each field write to owner_proc instead of the text, and the proc's
  // result becomes the return value, so the text stays empty.
  r->flags |= kTextOwnerNotify1;
  r->owner_proc = take_write;
  EXPECT_TRUE(record_set_int(r.get(), QXID("A"), 125, kValueTenths));
  EXPECT_FALSE(record_set_int(r.get(), QXID("B"), 1));
  EXPECT_EQ(content(r.get()), "");

  TextPtr parent = text_of("");
  // With kTextForwardUnderscore, a name starting with '_' is written to the child text without its
  // underscore; other names stay in the parent.
  parent->flags |= kTextForwardUnderscore;
  parent->child = text_new();
  ASSERT_TRUE(record_set_int(parent.get(), QXID("_WIDTH"), 4));
  ASSERT_TRUE(record_set_int(parent.get(), QXID("HEIGHT"), 5));
  EXPECT_EQ(content(parent->child), "WIDTH: 4\r\n");
  EXPECT_EQ(content(parent.get()), "HEIGHT: 5\r\n");
}

TEST(RecordNew, FieldsOfANewMessage) {
  TextPtr r = text_of("old: content\r\n");
  const uint32_t before = timestamp_now();
  // record_new replaces the old content with the fields of a new message.
  ASSERT_TRUE(record_new(r.get()));
  const uint32_t after = timestamp_now();
  const std::string c = content(r.get());
  const char* expected_order[] = {"Message-Id: <",
                                  "\r\nDate: ",
                                  "\r\nx:cdate: ",
                                  "\r\nx:edate: 0000000000\r\n",
                                  "x:ydate: 0000000000\r\nSubject: \r\n",
                                  "Content-Type: text/plain;charset=\"Shift-JISex\"\r\n"};
  size_t at = 0;
  // Each part must appear at or after where the previous one was found, which checks the order of
  // the fields.
  for (const char* part : expected_order) {
    const size_t found = c.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in " << c;
    at = found;
  }
  EXPECT_EQ(c.rfind("\r\n"), c.size() - 2);
  EXPECT_EQ(c.find("old"), std::string::npos);
  RecordId id;
  ASSERT_TRUE(record_get_own_id(r.get(), &id));
  EXPECT_GE(id.w[0], 2000000000u);
  // x:cdate holds the packed creation stamp, between the two stamps taken around the call.
  const auto cdate = static_cast<uint32_t>(record_get_int(r.get(), header_name(QXID("XCDATE"))));
  EXPECT_TRUE(cdate >= before && cdate <= after);
  // The date line reads "14 Nov 2023 18:43:58 +0900".
  const std::string date = get(r.get(), header_name(QXID("DATE")));
  // Only the length is checked, since the date depends on the clock.
  EXPECT_EQ(date.size(), 26u) << date;
}

TEST(RecordCharset, RewritesTheCharsetParameter) {
  const struct {
    Id encoding;
    const char* name;
  } cases[] = {{QXID("EUC"), "euc"},        {QXID("JIS"), "ISO-2022-JP"}, {QXID("UTF"), "utf-8"},
               {QXID("SJIS"), "Shift-JIS"}, {QXID("ASCII"), "us-ascii"},  {QXID("SJISEX"), "Shift-JISex"},
               {QXID("OTHER"), ""}};
  for (const auto& c : cases) {
    TextPtr r = text_of("Content-Type: text/html; format=flowed; charset=x\r\n");
    // The parameters are rewritten without blanks and with quoted values; an unknown encoding
    // leaves the charset empty.
    ASSERT_TRUE(record_set_charset(r.get(), c.encoding));
    EXPECT_EQ(get(r.get(), header_name(QXID("CTYPE"))),
              std::string("text/html;format=\"flowed\";charset=\"") + c.name + "\"");
  }
  TextPtr missing = text_of("A: 1\r\n");
  // A record with no Content-Type gets one with text/plain appended.
  ASSERT_TRUE(record_set_charset(missing.get(), QXID("EUC")));
  EXPECT_EQ(content(missing.get()), "A: 1\r\nContent-Type: text/plain;charset=\"euc\"\r\n");
}

TEST(RecordOwnId, ConfigurationIdsAreWrittenAsConfig) {
  TextPtr r = text_of("Message-Id: <1-2-3-4>\r\n");
  RecordId id;
  ASSERT_TRUE(record_get_own_id(r.get(), &id));
  EXPECT_EQ(id, (RecordId{{1, 2, 3, 4}}));
  // A configuration id replaces the Message-Id line with "Config: TAGS", and an ordinary id brings
  // back Message-Id in base 36 (35 is z, 36 is 10).
  ASSERT_TRUE(record_set_own_id(r.get(), config_record_id(QXID("TAGS"))));
  EXPECT_EQ(content(r.get()), "Config: TAGS\r\n");
  ASSERT_TRUE(record_get_own_id(r.get(), &id));
  EXPECT_EQ(id, config_record_id(QXID("TAGS")));
  ASSERT_TRUE(record_set_own_id(r.get(), RecordId{{35, 36, 0, 1}}));
  EXPECT_EQ(content(r.get()), "Message-Id: <z-10-0-1>\r\n");
}

}  // namespace
}  // namespace qx
