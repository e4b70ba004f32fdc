// Reading description lines: kinds, names, option lists and fields.
#include "ui/item_line.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/accelerator.h"
#include "ui/item_options.h"

namespace qx {
namespace {

// item_name sorts a line by how it starts. A name is upper-cased and cut to six characters,
// leading digits make a caption, dots make groups, dashes make separators, and anything else is
// text. The label is the second field, with its spaces kept and CR LF dropped. Only ".END" exactly
// closes a group, only "--sp" exactly is a spacer, and a name followed by a space and more words
// still reads as the name.
TEST(ItemLine, KindsAndNames) {
  const struct {
    const char* line;
    LineKind kind;
    Id id;
    const char* label;  // null: none
  } cases[] = {
      {"OK(b)\t OK (&Y) \r\n", LineKind::kItem, QXID("OK"), " OK (&Y) "},
      {"CANCEL\tキャンセル\n", LineKind::kItem, QXID("CANCEL"), "キャンセル"},
      {"KIND\t項目(&Z) :\t項目見出し一覧へ移動", LineKind::kItem, QXID("KIND"), "項目(&Z) :"},
      {"FGREP(cb text=1 id=FGREP)\tｻﾌﾞﾌｫﾙﾀﾞも検索(&U)", LineKind::kItem, QXID("FGREP"), "ｻﾌﾞﾌｫﾙﾀﾞも検索(&U)"},
      {"Save\tx", LineKind::kItem, QXID("SAVE"), "x"},
      {"ABCDEFGH\tx", LineKind::kItem, QXID("ABCDEF"), "x"},  // only six characters count
      {"abcdefXY\tx", LineKind::kItem, QXID("ABCDEF"), "x"},
      {"NAME", LineKind::kItem, QXID("NAME"), nullptr},
      {"NAME x\ty", LineKind::kItem, QXID("NAME"), "y"},
      {"1\t検索(&S):", LineKind::kCaption, 0, "検索(&S):"},
      {"10\t拡張子(&E):", LineKind::kCaption, 0, "拡張子(&E):"},
      {"..セットアップ(&F)\r\n", LineKind::kGroup, 0, "セットアップ(&F)"},
      {".sub", LineKind::kSubGroup, 0, "sub"},
      {".END\r\n", LineKind::kGroupEnd, 0, "END"},
      {".ENDX", LineKind::kSubGroup, 0, "ENDX"},
      {"--", LineKind::kSeparator, 0, nullptr},
      {"--sp\r\n", LineKind::kSpacer, 0, nullptr},
      {"--spx", LineKind::kSeparator, 0, nullptr},
      {"-x\tlabel", LineKind::kSeparator, 0, nullptr},
      {"NAME(\"q\")\tlabel", LineKind::kText, 0, nullptr},  // "(" and a quote opens no list
      {"NAME;x\tlabel", LineKind::kText, 0, nullptr},
      {"{Enter}\tENTER", LineKind::kText, 0, nullptr},
      {"%Q\tZOOMIN", LineKind::kText, 0, nullptr},
      {"", LineKind::kText, 0, nullptr},
  };
  // A null label prints as "(none)" so both cases compare as strings; field_end bounds the label
  // at its tab or line end.
  for (const auto& c : cases) {
    const ItemLine l = item_name(c.line);
    EXPECT_EQ(l.kind, c.kind) << c.line;
    EXPECT_EQ(l.id, c.id) << c.line;
    EXPECT_EQ(l.label ? std::string(l.label, field_end(l.label)) : "(none)", c.label ? c.label : "(none)")
        << c.line;
  }
  // number keeps a caption's digits as a value, and dots counts the leading dots of a group line.
  EXPECT_EQ(item_name("10\tx").number, 10u);
  EXPECT_EQ(item_name("..MENU").dots, 2);
}

// item_options reads the list in parentheses after the name. Words match without regard to case,
// ck=0 clears the check while other values set it, and unknown words and key=value pairs are
// skipped. Only a number first in the list is the state.
TEST(ItemOptions, FlagWordsAndStates) {
  const struct {
    const char* line;
    uint32_t flags;
    bool has_state;
    uint32_t state;
  } cases[] = {
      {"A\tx", 0, false, 0},
      {"1\tx", kItemCaption, false, 0},
      {"A(b)\tx", kItemDefault, false, 0},
      {"A(CB)\tx", kItemCheckBox, false, 0},
      {"A(rb ck)\tx", kItemRadio | kItemChecked, false, 0},
      {"A(ck=0)\tx", 0, false, 0},
      {"A(ck=2)\tx", kItemChecked, false, 0},
      {"A(icon ptn bmp link cfg cmd)\tx",
       kItemIcon | kItemPattern | kItemBitmap | kItemLink | kItemConfig | kItemCommand, false, 0},
      {"A(unknown zz=3  cb)\tx", kItemCheckBox, false, 0},
      {"A(17 cb)\tx", kItemCheckBox, true, 17},
      {"A(1073741841)\tx", 0, true, 1073741841},
      {"A(cb 17)\tx", kItemCheckBox, false, 0},  // only a leading number is the state
      {"A(cb\tx", kItemCheckBox, false, 0},      // an unclosed list ends at the line end
  };
  for (const auto& c : cases) {
    const ItemOptions o = item_options(item_name(c.line));
    EXPECT_EQ(o.flags, c.flags) << c.line;
    EXPECT_EQ(o.has_state, c.has_state) << c.line;
    EXPECT_EQ(o.state, c.state) << c.line;
    EXPECT_FALSE(o.binding.bound()) << c.line;
  }
}

// A binding needs text= naming a live text and a field through id= or mh=. mh= also sets
// whole_text, and mask=-2 is kept as its unsigned bit pattern.
TEST(ItemOptions, BindingNeedsALiveTextAndAField) {
  Text* settings = text_new();
  char line[128];
  // The handle is written as the pointer's decimal value, which item_options reads back.
  std::snprintf(line, sizeof line, "A(cb text=%ju mh=FIND mask=-2)\tx",
                static_cast<uintmax_t>(reinterpret_cast<uintptr_t>(settings)));
  ItemOptions o = item_options(item_name(line));
  EXPECT_TRUE(o.binding.bound());
  EXPECT_EQ(o.binding.text, settings);
  EXPECT_EQ(o.binding.field, QXID("FIND"));
  EXPECT_TRUE(o.binding.whole_text);
  EXPECT_EQ(o.binding.mask, 0xFFFFFFFEu);
  std::snprintf(line, sizeof line, "A(cb text=%ju)\tx",
                static_cast<uintmax_t>(reinterpret_cast<uintptr_t>(settings)));
  EXPECT_FALSE(item_options(item_name(line)).binding.bound());
  // A number that is no text handle (from a damaged file, or a released text) binds nothing.
  const uintptr_t inside = reinterpret_cast<uintptr_t>(settings) + 1;
  std::snprintf(line, sizeof line, "A(cb text=%ju id=FIND)\tx", static_cast<uintmax_t>(inside));
  EXPECT_FALSE(item_options(item_name(line)).binding.bound());
  EXPECT_FALSE(item_options(item_name("A(cb text=12345 id=FIND)\tx")).binding.bound());
  text_release(settings);
}

TEST(ItemOptions, Masks) {
  // Six boxes sharing one field, one bit each; a mask with its top bit set inverts its box.
  const uint32_t v = 0x25;  // bits 1, 4 and 32
  const bool expected[] = {true, false, true, false, false, true};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(mask_checked(v, 1u << i), expected[i]) << i;
  // A zero mask tests the whole value: any set bit checks the box.
  EXPECT_TRUE(mask_checked(7, 0));
  EXPECT_FALSE(mask_checked(0, 0));
  // With the inverted mask ~1u the box owns bit 1 and is checked only when that bit is clear: 1
  // has it set, 6 does not.
  EXPECT_FALSE(mask_checked(1, ~1u));
  EXPECT_TRUE(mask_checked(6, ~1u));
  // mask_apply sets or clears the mask's bits, so 0x25 | 2 = 0x27 and 0x25 & ~4 = 0x21, while a
  // zero mask replaces the whole value with 1 or 0.
  EXPECT_EQ(mask_apply(0x25, 2, true), 0x27u);
  EXPECT_EQ(mask_apply(0x25, 4, false), 0x21u);
  EXPECT_EQ(mask_apply(0x25, 0, true), 1u);
  EXPECT_EQ(mask_apply(0x25, 0, false), 0u);
  EXPECT_EQ(mask_apply(0x24, ~1u, false), 0x25u);  // clearing an inverted box sets its bit
  // Checking the inverted box clears bit 1, so 0x25 becomes 0x24.
  EXPECT_EQ(mask_apply(0x25, ~1u, true), 0x24u);
}

// item_field counts from 1, with field 1 at the line start. A field ends at a tab or the line end,
// and no field crosses into the next line, so field 5 is null although "next" follows.
TEST(ItemLine, Fields) {
  const char* line = "a\tbb\t表\tc\r\nnext";
  EXPECT_EQ(item_field(line, 1), line);
  EXPECT_EQ(std::string(item_field(line, 2), field_end(item_field(line, 2))), "bb");
  EXPECT_EQ(std::string(item_field(line, 3), field_end(item_field(line, 3))), "表");
  EXPECT_EQ(std::string(item_field(line, 4), field_end(item_field(line, 4))), "c");
  EXPECT_EQ(item_field(line, 5), nullptr);
  EXPECT_EQ(item_field("a", 2), nullptr);
  EXPECT_EQ(item_field(line, 0), nullptr);
}

// The letter after a single & is the accelerator, matched without regard to case, and a label may
// have several. && is a literal ampersand, a leading &(...) group is not one, and a tab or \a
// before the mark hides it.
TEST(Accelerator, Labels) {
  const struct {
    const char* label;
    char key;
    bool match;
  } cases[] = {
      {" OK (&Y) ", 'y', true},   {"終了(&C/&X)", 'X', true}, {"終了(&C/&X)", 'c', true},
      {"a&&b", 'b', false},       {"a&&&b", 'b', true},       {"&(icon 5)新規作成(&N)...", 'n', true},
      {"&(icon 5)x", 'i', false}, {"開く\t(&O)", 'o', false}, {"キー\a(&K)", 'k', false},
  };
  for (const auto& c : cases) EXPECT_EQ(label_has_accelerator(c.label, c.key), c.match) << c.label << c.key;
}

}  // namespace
}  // namespace qx
