// Dialog templates: building controls, the serialised template, and filling and reading back
// bound controls through a fake of the controls.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/record.h"
#include "ui/choice_list.h"
#include "ui/dialog_template.h"
#include "ui/dialog_values.h"

namespace qx {
namespace {

// Controls given kAutoIdentifier, a bound field identifier or the kControlAutoId flag take window
// ids from next_id, here 200, 201 and 202. A plain number such as 5 is used as the id itself. OK
// and CANCEL take ids 1 and 2 with the identifiers passed here, and OK and NO get default texts
// when none is given. An unknown kind adds nothing, so seven controls leave next_id at 203.
TEST(DialogTemplate, WindowIdsAndKinds) {
  DialogTemplate* t = new_template("設定");
  const DialogRect r{5, 5, 40, 10};
  EXPECT_EQ(add_control(t, QXID("STATIC"), "a", 0, kAutoIdentifier, r)->window_id, 200u);
  EXPECT_EQ(add_control(t, QXID("EDIT"), nullptr, 0, QXID("FOLDER"), r)->window_id, 201u);
  EXPECT_EQ(add_control(t, QXID("CHECK"), "c", 0, 5, r, 0, kControlAutoId)->window_id, 202u);
  EXPECT_EQ(add_control(t, QXID("BUTTON"), "b", 0, 5, r)->window_id, 5u);
  DialogControl* ok = add_control(t, QXID("OK"), nullptr, 0, QXID("OK"), r);
  EXPECT_EQ(ok->window_id, 1u);
  EXPECT_EQ(ok->text, "OK");
  EXPECT_EQ(ok->style & 0xF, 1u);  // the default button
  EXPECT_EQ(add_control(t, QXID("NO"), nullptr, 0, 0, r)->text, "いいえ(&N)");
  EXPECT_EQ(add_control(t, QXID("CANCEL"), "やめる", 0, 0, r)->window_id, 2u);
  EXPECT_EQ(add_control(t, QXID("NOSUCH"), "x", 0, 0, r), nullptr);
  EXPECT_EQ(t->controls.size(), 7u);
  EXPECT_EQ(t->next_id, 203u);
  // The bound field is the identifier; automatic ids bind nothing.
  EXPECT_EQ(t->controls[0].field, 0u);
  EXPECT_EQ(t->controls[1].field, QXID("FOLDER"));
  // CHKINV is a check box whose flags carry kControlInverted.
  EXPECT_EQ(add_control(t, QXID("CHKINV"), "i", 0, QXID("X"), r)->flags & kControlInverted, kControlInverted);
  free_template(t);
}

// x_offset shifts each control right, so the CHOICE at x 0, 50 wide, sits at 10 and pushes the
// template's right edge to 60. Its height grows to 80 for the drop-down, yet the bottom counts
// only 20 + 12 = 32. The EDIT at y 30, 12 high, moves the bottom to 42, while its right edge of 30
// leaves 60 alone.
TEST(DialogTemplate, SizeFollowsTheControls) {
  DialogTemplate* t = new_template("x");
  t->x_offset = 10;
  DialogControl* choice = add_control(t, QXID("CHOICE"), "a,b", 0, QXID("CH"), DialogRect{0, 20, 50, 12});
  EXPECT_EQ(choice->rect.x, 10);
  EXPECT_EQ(choice->rect.cy, 80);  // drops down 80 units
  EXPECT_EQ(t->right, 60);
  EXPECT_EQ(t->bottom, 32);  // a combo box counts one line and 2 units, not its drop-down
  add_control(t, QXID("EDIT"), nullptr, 0, QXID("E"), DialogRect{0, 30, 20, 12});
  EXPECT_EQ(t->bottom, 42);
  Text* view_text = text_new();
  DialogControl* view = add_control(t, QXID("TEXT"), nullptr, reinterpret_cast<intptr_t>(view_text),
                                    QXID("INFO"), DialogRect{0, 0, 10, 10});
  EXPECT_EQ(view->class_name, "TXVIEW");
  // A TEXT control is a TXVIEW window whose text is the decimal address of the Text passed as its
  // value.
  EXPECT_EQ(view->text, std::to_string(reinterpret_cast<uintptr_t>(view_text)));
  text_release(view_text);
  free_template(t);
}

// The row builders move the cursor right by 4 units per character given: a 10-character button
// takes it from 7 to 47, and a 12-character check box from 47 to 95. The check box is bound to
// REGSM.
TEST(DialogTemplate, RowBuilders) {
  DialogTemplate* t = new_template("x");
  DialogCursor at{7, 7};
  add_button(t, QXID("HIST"), "前回", 10, &at);
  EXPECT_EQ(at.x, 47);
  add_check_box(t, QXID("REGSM"), "登録", 12, &at);
  EXPECT_EQ(at.x, 95);
  EXPECT_EQ(t->controls[1].kind, QXID("CHECK"));
  EXPECT_EQ(t->controls[1].field, QXID("REGSM"));
  at = DialogCursor{7, 20};
  // A 15-character label takes 60 units, so the field starts at 7 + 60 = 67. Its 60 characters,
  // 240 units, lose 12 to the browse button, leaving 228. The REFER button follows at 67 + 228 =
  // 295, 12 wide, bound to DST with value 1 as passed. The cursor then moves down 14, from 20 to
  // 34.
  DialogControl* dst = add_labelled_field(t, QXID("DST"), "インストール先", 15, 60, nullptr, 0, 1, &at);
  ASSERT_NE(dst, nullptr);
  EXPECT_EQ(dst->kind, QXID("EDIT"));
  EXPECT_EQ(dst->rect.x, 67);
  EXPECT_EQ(dst->rect.cx, 228);  // three characters given up to the browse button
  const DialogControl& refer = t->controls.back();
  EXPECT_EQ(refer.kind, QXID("REFER"));
  EXPECT_EQ(refer.text, "...");
  EXPECT_EQ(refer.value, 1);
  EXPECT_EQ(refer.field, QXID("DST"));
  EXPECT_EQ(refer.rect.x, 295);
  EXPECT_EQ(refer.rect.cx, 12);
  EXPECT_EQ(at.y, 34);
  Text* list = text_new();
  // With a list the field becomes an EDITCB; with a history name and no list it becomes an EDITH.
  EXPECT_EQ(add_labelled_field(t, QXID("A"), "a", 4, 10, list, 0, 0, &at)->kind, QXID("EDITCB"));
  EXPECT_EQ(add_labelled_field(t, QXID("B"), "b", 4, 10, nullptr, QXID("SEARCH"), 0, &at)->kind,
            QXID("EDITH"));
  text_release(list);
  free_template(t);
}

// find_template looks a template up by its window field, and a freed template is no longer found.
TEST(DialogTemplate, FoundByWindow) {
  DialogTemplate* a = new_template("a");
  DialogTemplate* b = new_template("b");
  int wa = 0, wb = 0;
  a->window = &wa;
  b->window = &wb;
  EXPECT_EQ(find_template(&wb), b);
  free_template(b);
  EXPECT_EQ(find_template(&wb), nullptr);
  EXPECT_EQ(find_template(&wa), a);
  free_template(a);
}

// Reads the serialised template back, as the platform does.
class TemplateReader {
 public:
  explicit TemplateReader(const std::vector<uint8_t>& b) : b_(b) {}
  // Little-endian: the byte at p_ is the low one. vector::at throws on a read past the end, so a
  // template that is too short fails the test instead of reading beyond the buffer.
  uint16_t word() {
    const uint16_t v = static_cast<uint16_t>(b_.at(p_) | b_.at(p_ + 1) << 8);
    p_ += 2;
    return v;
  }
  uint32_t dword() {
    const uint32_t lo = word();
    // Low word first, since the bytes are little-endian.
    return lo | static_cast<uint32_t>(word()) << 16;
  }
  std::u16string string() {
    std::u16string s;
    // Reads UTF-16 units up to and including the zero terminator, which is not kept.
    for (char16_t u; (u = word()) != 0;) s += u;
    return s;
  }
  // Rounds up to a multiple of 4: 38 becomes 40, and 40 stays.
  void align() { p_ = (p_ + 3) & ~size_t{3}; }
  size_t pos() const { return p_; }

 private:
  // Held by reference, so the vector must outlive the reader.
  const std::vector<uint8_t>& b_;
  size_t p_ = 0;
};

// The bytes follow the extended dialog template layout DLGTEMPLATEEX with a font. First come
// version 1 and signature 0xFFFF, the help id, extended style and style, the item count, position
// and size, an empty menu and class, and the title. Then come point size, weight, italic and
// character set, and the face name. Each item is a DLGITEMTEMPLATEEX starting on a four-byte
// boundary.
TEST(DialogTemplate, Bytes) {
  DialogTemplate* t = new_template("オプション - QX");
  add_control(t, QXID("STATIC"), "ショートカットの名前", 0, kAutoIdentifier, DialogRect{7, 7, 80, 10});
  add_control(t, QXID("EDIT"), nullptr, 0, QXID("ICON"), DialogRect{7, 19, 81, 12});
  add_control(t, QXID("LIST"), nullptr, 42, QXID("INFO"), DialogRect{7, 33, 100, 40});
  add_control(t, QXID("CANCEL"), nullptr, 0, 0, DialogRect{120, 80, 40, 14});
  const std::vector<uint8_t> bytes = template_bytes(*t, kDialogPopupStyle);
  TemplateReader r(bytes);
  EXPECT_EQ(r.word(), 1);
  EXPECT_EQ(r.word(), 0xFFFF);
  EXPECT_EQ(r.dword(), 0u);
  EXPECT_EQ(r.dword(), 0u);
  EXPECT_EQ(r.dword(), kDialogPopupStyle);
  EXPECT_EQ(r.word(), 4);
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.word(), 0);
  EXPECT_EQ(r.word(), 167);  // 160 and the margin
  // The height is CANCEL's bottom, 80 + 14 = 94, plus the same 7-unit margin as the width.
  EXPECT_EQ(r.word(), 101);
  EXPECT_EQ(r.word(), 0);  // menu
  EXPECT_EQ(r.word(), 0);  // class
  EXPECT_EQ(r.string(), u"オプション - QX");
  // A font size of 9 points and weight 400, normal.
  EXPECT_EQ(r.word(), 9);
  EXPECT_EQ(r.word(), 400);
  EXPECT_EQ(r.word(), 0x0100);  // not italic, default character set
  EXPECT_EQ(r.string(), u"MS UI Gothic");
  // The expected items in the order added. STATIC and EDIT take auto ids 200 and 201. The LIST,
  // whose value 42 becomes its text, is a TXVIEW with id 202. CANCEL gets id 2 and its default
  // text.
  const struct {
    uint32_t id;
    int16_t y;
    uint16_t atom;
    const char16_t* class_name;
    const char16_t* text;
  } items[] = {
      {200, 7, kAtomStatic, nullptr, u"ショートカットの名前"},
      {201, 19, kAtomEdit, nullptr, u""},
      {202, 33, 0, u"TXVIEW", u"42"},
      {2, 80, kAtomButton, nullptr, u"キャンセル"},
  };
  for (const auto& item : items) {
    r.align();
    EXPECT_EQ(r.pos() % 4, 0u);
    EXPECT_EQ(r.dword(), 0u);
    EXPECT_EQ(r.dword(), 0u);
    // Only the child and visible bits are compared; the other style bits are not checked here.
    EXPECT_EQ(r.dword() & (kStyleChild | kStyleVisible), kStyleChild | kStyleVisible);
    // Item x, then y, cx and cy, each a 16-bit word; only y is compared.
    r.word();
    EXPECT_EQ(static_cast<int16_t>(r.word()), item.y);
    r.word();
    r.word();
    EXPECT_EQ(r.dword(), item.id);
    // A predefined class is written as 0xFFFF followed by its atom; any other class is written by
    // its name.
    if (item.atom) {
      EXPECT_EQ(r.word(), 0xFFFF);
      EXPECT_EQ(r.word(), item.atom);
    } else {
      EXPECT_EQ(r.string(), item.class_name);
    }
    EXPECT_EQ(r.string(), item.text);
    EXPECT_EQ(r.word(), 0);  // no creation data
  }
  // Nothing may follow the last item.
  EXPECT_EQ(r.pos(), bytes.size());
  free_template(t);
}

// An entry is key:label when the text before the first colon is a key of at most six characters. A
// numeric key such as 2 keeps its number, and STD becomes QXID("STD"). choice_index maps a stored
// value to an entry: a matching key first, else the value as an index, else 0. choice_value maps
// back, giving the key, or the index itself for unkeyed entries, and 0 when out of range.
TEST(ChoiceList, Entries) {
  const std::vector<ChoiceEntry> keyed = parse_choice_list("0:なし,2:HTMLエディタの一覧に登録,STD:標準");
  ASSERT_EQ(keyed.size(), 3u);
  EXPECT_TRUE(keyed[1].keyed);
  EXPECT_EQ(keyed[1].key, 2u);
  EXPECT_EQ(keyed[1].label, "HTMLエディタの一覧に登録");
  EXPECT_EQ(keyed[2].key, QXID("STD"));
  EXPECT_EQ(choice_index(keyed, 2), 1);
  EXPECT_EQ(choice_index(keyed, QXID("STD")), 2);
  EXPECT_EQ(choice_index(keyed, 1), 1);  // no key matches: the value is the index
  EXPECT_EQ(choice_index(keyed, 7), 0);  // neither: the first entry
  EXPECT_EQ(choice_value(keyed, 2), QXID("STD"));
  // A trailing comma still makes a sixth, empty entry, and "a:b:c" splits only at its first colon.
  const std::vector<ChoiceEntry> plain = parse_choice_list("なし,細線,太線,a:b:c,toolong:x,");
  ASSERT_EQ(plain.size(), 6u);
  EXPECT_FALSE(plain[0].keyed);
  EXPECT_EQ(plain[3].label, "b:c");
  EXPECT_FALSE(plain[4].keyed);  // a key has at most six characters
  EXPECT_EQ(plain[4].label, "toolong:x");
  EXPECT_EQ(plain[5].label, "");
  EXPECT_EQ(choice_value(plain, 2), 2u);
  EXPECT_EQ(choice_value(plain, 9), 0u);
  EXPECT_TRUE(parse_choice_list("").empty());
}

// Full-width digits, the full-width period and 。 become ASCII, and Ｃ and Ｌ become c and l, while ｘ
// is left full-width.
TEST(DialogValues, NumericEdits) {
  EXPECT_EQ(normalise_numeric(u"１２．５ｃ"), u"12.5c");
  EXPECT_EQ(normalise_numeric(u"３。０Ｌ"), u"3.0l");
  EXPECT_EQ(normalise_numeric(u"１ｘＣ9"), u"1ｘc9");
}

// The controls of a dialog as plain values.
class FakeControls : public ControlValues {
 public:
  // Control state by window id. The getters use map operator[], which inserts a default on a read,
  // so a test that counts entries must do so before anything reads that control.
  std::map<uint32_t, std::u16string> texts;
  std::map<uint32_t, bool> checks;
  std::map<uint32_t, std::vector<std::u16string>> entries;
  std::map<uint32_t, int> selections;

  void set_text(uint32_t id, const std::u16string& text) override { texts[id] = text; }
  std::u16string text(uint32_t id) override { return texts[id]; }
  void set_checked(uint32_t id, bool c) override { checks[id] = c; }
  bool checked(uint32_t id) override { return checks[id]; }
  void set_entries(uint32_t id, const std::vector<std::u16string>& e) override { entries[id] = e; }
  // Selecting an entry in range also puts its text into texts, as a combo box shows its chosen
  // entry.
  void select(uint32_t id, int index) override {
    selections[id] = index;
    if (index >= 0 && static_cast<size_t>(index) < entries[id].size()) texts[id] = entries[id][index];
  }
  // -1 for a control that was never selected.
  int selection(uint32_t id) override { return selections.count(id) ? selections[id] : -1; }
  // The font list: index 0 stands for no font, and メイリオ is index 2.
  std::vector<std::u16string> font_names() override {
    return {u"（指定なし）", u"ＭＳ ゴシック", u"メイリオ"};
  }
};

// One template with a control of each bound kind over the record record_. It holds SIZE as a
// numeric edit, NAME as an edit with a list, three check boxes on the bits of BITS, two choices, a
// font name and size pair, a colour and an OK button.
class BoundDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = text_new();
    t_ = new_template("x");
    const DialogRect r{0, 0, 40, 12};
    size_ = add_control(t_, QXID("EDIT"), nullptr, 0, QXID("SIZE"), r, 0, kControlNumeric)->window_id;
    name_ = add_control(t_, QXID("EDITCB"), nullptr, 0, QXID("NAME"), r)->window_id;
    // lo_ and hi_ test bits 1 and 4 of BITS, and inv_ tests bit 2 inverted.
    lo_ = add_check(1);
    hi_ = add_check(4);
    DialogControl* inv = add_control(t_, QXID("CHKINV"), "inv", 0, QXID("BITS"), r);
    inv->mask = 2;
    inv_ = inv->window_id;
    choice_ =
        add_control(t_, QXID("CHOICE"), "0:なし,2:HTMLエディタの一覧に登録", 0, QXID("HTML"), r)->window_id;
    DialogControl* packed = add_control(t_, QXID("CHOICE"), "なし,細線,太線", 0, QXID("LINES"), r);
    // This choice keeps its index in bits 4 and 5 of LINES: index 2 is stored as 0x20 and read
    // back through the mask 0x30.
    packed->mask = 0x30;
    packed_ = packed->window_id;
    font_ = add_control(t_, QXID("FONT"), nullptr, 0, QXID("FONT"), r)->window_id;
    // FONT and FONTH share the field FONT, which holds the face name and the size as "name,size".
    points_ = add_control(t_, QXID("FONTH"), nullptr, 0, QXID("FONT"), r)->window_id;
    colour_ = add_control(t_, QXID("COLOR"), "", 0, QXID("COLOR"), r)->window_id;
    add_control(t_, QXID("OK"), nullptr, 0, 1, r);
  }
  void TearDown() override {
    free_template(t_);
    text_release(record_);
  }
  uint32_t add_check(uint32_t mask) {
    DialogControl* c = add_control(t_, QXID("CHECK"), "c", 0, QXID("BITS"), DialogRect{0, 0, 40, 10});
    c->mask = mask;
    return c->window_id;
  }
  // Returns "(missing)" when the field is absent, so a test can tell absent from empty.
  std::string str(const char* field) {
    intptr_t n = 0;
    const char* s = record_get_string(record_, pack_identifier(field), &n);
    return s ? std::string(s, static_cast<size_t>(n)) : "(missing)";
  }
  int32_t num(const char* field) { return record_get_int(record_, pack_identifier(field)); }

  Text* record_ = nullptr;
  DialogTemplate* t_ = nullptr;
  uint32_t size_, name_, lo_, hi_, inv_, choice_, packed_, font_, points_, colour_;
};

TEST_F(BoundDialog, FillsFromTheRecord) {
  record_set_string(record_, QXID("SIZE"), "10.5");
  record_set_string(record_, QXID("NAME"), "名前");
  record_set_int(record_, QXID("BITS"), 4);
  record_set_int(record_, QXID("HTML"), 2);
  record_set_int(record_, QXID("LINES"), 0x2F);  // index 2 in bits 4 and 5
  record_set_string(record_, QXID("FONT"), "メイリオ,12");
  record_set_int(record_, QXID("COLOR"), 0xFF8000);
  Text* names = text_new();
  text_append(names, "一\n二\n");
  // The list of an EDITCB fills its entries, one per line.
  find_control(t_, name_)->list = names;
  FakeControls c;
  fill_controls(t_, record_, c);
  EXPECT_EQ(c.texts[size_], u"10.5");
  EXPECT_EQ(c.texts[name_], u"名前");
  EXPECT_EQ(c.entries[name_], (std::vector<std::u16string>{u"一", u"二"}));
  EXPECT_FALSE(c.checks[lo_]);
  EXPECT_TRUE(c.checks[hi_]);
  EXPECT_TRUE(c.checks[inv_]);  // bit 2 clear
  EXPECT_EQ(c.selections[choice_], 1);
  EXPECT_EQ(c.entries[choice_].at(1), u"HTMLエディタの一覧に登録");
  EXPECT_EQ(c.selections[packed_], 2);
  EXPECT_EQ(c.selections[font_], 2);
  EXPECT_EQ(c.texts[points_], u"12");
  EXPECT_EQ(dialog_colour(t_, QXID("COLOR")), 0xFF8000u);
  text_release(names);
}

// HTML 9 matches no key and lies beyond the two entries, and Nowhere is not in the font list, so
// both choices fall back to entry 0. The size box is selected at 0 too, since the font string
// gives no size.
TEST_F(BoundDialog, ValuesOutsideTheListsShowTheFirstEntry) {
  record_set_int(record_, QXID("HTML"), 9);
  record_set_string(record_, QXID("FONT"), "Nowhere");
  FakeControls c;
  fill_controls(t_, record_, c);
  EXPECT_EQ(c.selections[choice_], 0);
  EXPECT_EQ(c.selections[font_], 0);
  EXPECT_EQ(c.selections[points_], 0);  // no size given
}

// read_controls writes only the fields whose control differs from the record. Right after filling,
// the record stays byte for byte the same, and SIZE is not created from its empty box.
TEST_F(BoundDialog, ReadsBackOnlyWhatChanged) {
  record_set_int(record_, QXID("BITS"), 0x10);
  record_set_string(record_, QXID("FONT"), "メイリオ,12");
  FakeControls c;
  fill_controls(t_, record_, c);
  const std::string before = text_contents(record_);
  read_controls(t_, record_, c);
  EXPECT_EQ(text_contents(record_), before);  // nothing changed, nothing written
  EXPECT_EQ(str("SIZE"), "(missing)");

  // Numeric text is normalised before storing: １２．５ｃ becomes 12.5c.
  c.texts[size_] = u"１２．５ｃ";
  c.texts[name_] = u"新しい名前";
  c.checks[lo_] = true;    // sets bit 1
  c.checks[inv_] = false;  // unchecked inverted box: sets bit 2
  c.selections[choice_] = 1;
  c.selections[packed_] = 1;
  c.selections[font_] = 0;
  c.texts[points_] = u"";
  set_dialog_colour(t_, QXID("COLOR"), 0x123456);
  read_controls(t_, record_, c);
  EXPECT_EQ(str("SIZE"), "12.5c");
  EXPECT_EQ(str("NAME"), "新しい名前");
  // 0x10, plus bit 1 from lo_, plus bit 2 from the cleared inverted box: 0x10 | 1 | 2 = 0x13.
  EXPECT_EQ(num("BITS"), 0x13);  // the box of bit 4 left clear; bit 16 belongs to no box and stays
  EXPECT_EQ(num("HTML"), 2);
  // Entry 1 of the packed choice shifted into bits 4 and 5: 1 << 4 = 0x10.
  EXPECT_EQ(num("LINES"), 0x10);
  EXPECT_EQ(str("FONT"), "");  // "no font" stores nothing
  EXPECT_EQ(num("COLOR"), 0x123456);

  c.checks[inv_] = true;
  c.selections[font_] = 1;
  c.texts[points_] = u"10.5";
  c.texts[name_] = u"";
  read_controls(t_, record_, c);
  // Checking the inverted box clears bit 2 again, so 0x13 becomes 0x11.
  EXPECT_EQ(num("BITS"), 0x11);
  // A font with a size is stored as "name,size".
  EXPECT_EQ(str("FONT"), "ＭＳ ゴシック,10.5");
  EXPECT_EQ(str("NAME"), "");  // an empty control stores an empty value
}

// A control with its own record fills from it and writes to it even when the dialog has none. With
// no dialog record only SIZE is filled, and the full-width ４ is written as 4 to the control's own
// record while record_ stays without SIZE.
TEST_F(BoundDialog, ControlsWithTheirOwnRecord) {
  Text* own = text_new();
  record_set_string(own, QXID("SIZE"), "3");
  find_control(t_, size_)->record = own;
  FakeControls c;
  fill_controls(t_, nullptr, c);
  EXPECT_EQ(c.texts[size_], u"3");
  // Counted before any read, since FakeControls::text would insert the key.
  EXPECT_EQ(c.texts.count(name_), 0u);  // no record for the others
  c.texts[size_] = u"４";
  read_controls(t_, record_, c);
  intptr_t n = 0;
  const char* s = record_get_string(own, QXID("SIZE"), &n);
  EXPECT_EQ(std::string(s, static_cast<size_t>(n)), "4");
  EXPECT_EQ(str("SIZE"), "(missing)");
  text_release(own);
}

}  // namespace
}  // namespace qx
