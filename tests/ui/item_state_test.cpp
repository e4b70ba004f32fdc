// The live state of descriptions: state numbers in the lines, bound check boxes and radio
// groups written through to settings fields.
#include "ui/item_state.h"

#include <gtest/gtest.h>

#include <string>

#include "core/format.h"
#include "core/record.h"
#include "desc_fixture.h"

namespace qx {
namespace {

using testing::crlf;
using testing::line_of;
using testing::make_desc;

// set_item_state puts the state first in the name's parentheses, adding them when missing and
// replacing a leading number already there. item_flags with kItemRead then returns that number as
// stored.
TEST(ItemState, StateNumberGoesIntoTheLine) {
  const struct {
    const char* line;
    uint32_t state;
    const char* expected;
  } cases[] = {
      {"OK\tok\n", 1, "OK(1)\tok\n"},
      {"IGNORE(cb)\t今後このメッセージを表示しない(&I)\n", 17,
       "IGNORE(17 cb)\t今後このメッセージを表示しない(&I)\n"},
      {"X(5 cb)\tx\n", 16, "X(16 cb)\tx\n"},
      {"X(1073741824 b)\tx\n", 3, "X(3 b)\tx\n"},
      {"X()\tx\n", 3, "X(3)\tx\n"},
      {"NAME\n", 2, "NAME(2)\n"},
      {"12\tcaption\n", 64, "12(64)\tcaption\n"},
  };
  for (const auto& c : cases) {
    Text* d = make_desc(c.line);
    EXPECT_TRUE(set_item_state(d, 0, c.state)) << c.line;
    EXPECT_EQ(text_contents(d), crlf(c.expected)) << c.line;
    EXPECT_EQ(item_flags(d, 0, kItemRead), c.state) << c.line;
    text_release(d);
  }
  // Separators, group headings and text lines take no state and read as 0.
  for (const char* not_item : {"--\n", "..Group\n", "{Enter}\tENTER\n"}) {
    Text* d = make_desc(not_item);
    EXPECT_FALSE(set_item_state(d, 0, 1)) << not_item;
    EXPECT_EQ(item_flags(d, 0, kItemRead), 0u) << not_item;
    text_release(d);
  }
}

// Each rewrite replaces only the number, so the other lines and the rest of the list stay as they
// were; the largest 32-bit value fits.
TEST(ItemState, LaterChangesRewriteOnlyTheLeadingNumber) {
  Text* d = make_desc("A\tfirst\nIGNORE(cb)\tx\nB\tlast\n");
  const intptr_t line = line_of(d, "IGNORE");
  ASSERT_TRUE(set_item_state(d, line, 17));
  ASSERT_TRUE(set_item_state(d, line, 16));
  ASSERT_TRUE(set_item_state(d, line, 4294967295u));
  EXPECT_EQ(text_contents(d), crlf("A\tfirst\nIGNORE(4294967295 cb)\tx\nB\tlast\n"));
  text_release(d);
}

// Six check boxes bound to one field through masks 1 to 32, and one inverted box.
class BoundBoxes : public ::testing::Test {
 protected:
  // The field starts at 5, so the masks 1 and 4 are set; INV owns bit 2 through its complemented
  // mask ~2.
  void SetUp() override {
    settings_ = text_new();
    record_set_int(settings_, QXID("BDVTLK"), 5);
    desc_ = text_new();
    for (int i = 0; i < 6; ++i)
      text_print(desc_, "B%d(cb text=%p id=BDVTLK mask=%d)\tbit %d\n", i, settings_, 1 << i, i);
    text_print(desc_, "INV(cb text=%p id=BDVTLK mask=%d)\tinverted\n", settings_, ~2);
    text_rewind(desc_);
  }
  void TearDown() override {
    text_release(desc_);
    text_release(settings_);
  }
  uint32_t field() { return static_cast<uint32_t>(record_get_int(settings_, QXID("BDVTLK"))); }
  // Reads the check through the line's own flags, which come from the field until a state number
  // is stored in the line.
  bool checked(const char* name) { return item_flags(desc_, line_of(desc_, name), kItemRead) & kItemChecked; }

  Text* settings_ = nullptr;
  Text* desc_ = nullptr;
};

// With the field at 5, B0 and B2 are checked, and so is INV because bit 2 is clear; at 2, both INV
// and B0 are unchecked.
TEST_F(BoundBoxes, ReadTheirOwnBits) {
  const bool expected[] = {true, false, true, false, false, false};
  for (int i = 0; i < 6; ++i) {
    const char name[] = {'B', static_cast<char>('0' + i), 0};
    EXPECT_EQ(checked(name), expected[i]) << i;
  }
  EXPECT_TRUE(checked("INV"));  // bit 2 is clear
  record_set_int(settings_, QXID("BDVTLK"), 2);
  EXPECT_FALSE(checked("INV"));
  EXPECT_FALSE(checked("B0"));
}

// With kFindWriteCheckBoxes each change goes into the field. Checking B1 gives 5 | 2 = 7,
// unchecking B0 gives 6 and checking B5 gives 6 | 32 = 38. Unchecking INV sets bit 2, which is
// already set, and checking it clears that bit, giving 36.
TEST_F(BoundBoxes, WriteTheirOwnBits) {
  EXPECT_TRUE(find_item_by_identifier(desc_, QXID("B1"), kItemChecked | kFindWriteCheckBoxes));
  EXPECT_EQ(field(), 7u);
  EXPECT_TRUE(find_item_by_identifier(desc_, QXID("B0"), kFindWriteCheckBoxes));
  EXPECT_EQ(field(), 6u);
  EXPECT_TRUE(find_item_by_identifier(desc_, QXID("B5"), kItemChecked | kFindWriteCheckBoxes));
  EXPECT_EQ(field(), 38u);
  EXPECT_TRUE(find_item_by_identifier(desc_, QXID("INV"), kFindWriteCheckBoxes));  // unchecked sets bit 2
  EXPECT_EQ(field(), 38u);
  EXPECT_TRUE(find_item_by_identifier(desc_, QXID("INV"), kItemChecked | kFindWriteCheckBoxes));
  EXPECT_EQ(field(), 36u);
  // The stored states now decide, whatever the field says.
  EXPECT_TRUE(checked("B1"));
  EXPECT_FALSE(checked("B0"));
  // Without the write-through bit only the line changes.
  EXPECT_TRUE(find_item_by_identifier(desc_, QXID("B2"), 0));
  // Bit 4 is still set in 36, yet B2 reads unchecked because its line now holds a state.
  EXPECT_EQ(field(), 36u);
  EXPECT_FALSE(checked("B2"));
  EXPECT_FALSE(find_item_by_identifier(desc_, QXID("NONE"), kItemChecked));
}

// kItemStore writes each evaluated flag word into its line, which rewrites the text, so the
// contents are fetched again after every call; next_line returns a negative position after the
// last line, ending the loop.
TEST_F(BoundBoxes, EvaluatingStoresEachFlagWord) {
  const char* s = text_contents(desc_);
  for (intptr_t p = 0; p >= 0; p = next_line(s, p)) {
    item_flags(desc_, p, kItemRead | kItemStore);
    s = text_contents(desc_);
  }
  EXPECT_EQ(std::string(text_contents(desc_)).substr(0, 14), "B0(17 cb text=");
  record_set_int(settings_, QXID("BDVTLK"), 0);
  EXPECT_TRUE(checked("B0"));  // the stored state, not the field
  // B1 was stored unchecked from the field's 5, so it reads as a bare check box.
  EXPECT_EQ(item_flags(desc_, line_of(desc_, "B1"), kItemRead), kItemCheckBox);
}

TEST(ItemState, BindingOfCurrentRecordOrWholeText) {
  // A record list: the field is looked up in the record holding the cursor (id=) or over the
  // whole text (mh=).
  Text* list = text_new();
  // Two records; the two next_line calls leave the cursor on the second, where FOO is 0, so A
  // reads unchecked while B, reading the whole text, is checked.
  text_append(list, "FOO: 1\n\x08<mh>\nFOO: 0\n");
  text_rewind(list);
  text_next_line(list);
  text_next_line(list);
  Text* d = text_new();
  text_print(d, "A(cb text=%p id=FOO)\ta\nB(cb text=%p mh=FOO)\tb\n", list, list);
  EXPECT_EQ(item_flags(d, 0, kItemRead), kItemCheckBox);
  EXPECT_EQ(item_flags(d, line_of(d, "B"), kItemRead), kItemCheckBox | kItemChecked);
  ItemBinding b;
  // kItemBinding returns the bound field and fills b with the rest of the binding.
  EXPECT_EQ(item_flags(d, line_of(d, "B"), kItemBinding, &b), QXID("FOO"));
  EXPECT_EQ(b.text, list);
  EXPECT_TRUE(b.whole_text);
  text_release(d);
  text_release(list);
}

TEST(RadioGroup, ChoosingStoresTheIdentifierAndClearsTheOthers) {
  Text* settings = text_new();
  record_set_int(settings, QXID("FFINDM"), static_cast<int32_t>(QXID("FUZZY")));
  Text* d = text_new();
  // The binding on BASIC serves the radio group from BASIC to RE. The check box before it and the
  // separator after it lie outside the group, and X starts another one.
  text_print(
      d,
      "CASE(cb)\tcase\nBASIC(rb text=%p "
      "id=FFINDM)\t基本(&M)\nFUZZY(rb)\tあいまい\nWORD(rb)\t単語\nRE(rb)\t正規表現\n--\nX(rb)\tother group\n",
      settings);
  const intptr_t word = line_of(d, "WORD");
  // The field holds FUZZY's identifier, so FUZZY reads checked and WORD does not; any member of
  // the group reports the value and the checked line.
  EXPECT_EQ(item_flags(d, line_of(d, "FUZZY"), kItemRead), kItemRadio | kItemChecked);
  EXPECT_EQ(item_flags(d, word, kItemRead), kItemRadio);
  EXPECT_EQ(radio_group_value(d, word), QXID("FUZZY"));
  EXPECT_EQ(radio_group_checked_line(d, line_of(d, "RE")), line_of(d, "FUZZY"));

  // Choosing WORD stores its identifier in the field and writes state numbers into the line that
  // was checked and the chosen one, while BASIC and X keep their text.
  EXPECT_TRUE(choose_in_radio_group(d, word));
  EXPECT_EQ(static_cast<Id>(record_get_int(settings, QXID("FFINDM"))), QXID("WORD"));
  const std::string s = text_contents(d);
  EXPECT_NE(s.find("FUZZY(32 rb)"), std::string::npos) << s;
  EXPECT_NE(s.find("WORD(33 rb)"), std::string::npos) << s;
  EXPECT_NE(s.find("BASIC(rb text="), std::string::npos) << s;  // was not checked: untouched
  EXPECT_NE(s.find("X(rb)"), std::string::npos) << s;           // another group
  EXPECT_EQ(radio_group_value(d, line_of(d, "BASIC")), QXID("WORD"));

  // Through the identifier request, as a click would do it.
  EXPECT_TRUE(find_item_by_identifier(d, QXID("RE"), kItemChecked | kFindChooseRadio));
  // kFindChooseRadio has the same effect here, so the field now holds RE and WORD reads unchecked.
  EXPECT_EQ(static_cast<Id>(record_get_int(settings, QXID("FFINDM"))), QXID("RE"));
  EXPECT_EQ(item_flags(d, line_of(d, "WORD"), kItemRead), kItemRadio);
  // A check box belongs to no radio group, so choosing it fails.
  EXPECT_FALSE(choose_in_radio_group(d, line_of(d, "CASE")));
  text_release(d);
  text_release(settings);
}

// Without a binding the check comes from ck. Choosing B writes a state number into both lines; A
// keeps its ck word, but its number now decides.
TEST(RadioGroup, UnboundGroupKeepsItsStateInTheLines) {
  Text* d = make_desc("A(rb ck)\ta\nB(rb)\tb\n");
  EXPECT_EQ(radio_group_value(d, 0), QXID("A"));
  EXPECT_TRUE(choose_in_radio_group(d, line_of(d, "B")));
  EXPECT_EQ(text_contents(d), crlf("A(32 rb ck)\ta\nB(33 rb)\tb\n"));
  EXPECT_EQ(radio_group_value(d, 0), QXID("B"));
  text_release(d);
}

}  // namespace
}  // namespace qx
