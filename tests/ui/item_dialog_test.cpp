// Dialog templates laid out from item descriptions: which line becomes which control, what each
// control is bound to, and the shared label column.
#include "ui/item_dialog.h"

#include <gtest/gtest.h>

#include "core/format.h"
#include "core/record.h"

namespace qx {
namespace {

// Owns the template that item_dialog_template returns and frees it when the test's scope ends, so
// an ASSERT that returns early still releases it. operator[] reads the controls in layout order.
struct Layout {
  DialogTemplate* d;
  explicit Layout(DialogTemplate* t) : d(t) {}
  ~Layout() { free_template(d); }
  const DialogControl& operator[](size_t i) const { return d->controls[i]; }
};

TEST(ItemDialog, EachLineKindBecomesItsControl) {
  Text* record = text_new();
  Text* settings = text_new();
  // The description holds a heading, a choice, a separator, a string field, two check boxes bound
  // to settings through %p and one unbound box. The separator and the {Enter} line yield no
  // control, and ~4 goes in through %d as a complemented mask.
  Text* description = text_format(
      ".関連付け\n"
      "REGHTM\tHTML編集\tchoice;str=0:なし,2:HTMLエディタの一覧に登録\n"
      "--\n"
      "EXT\t拡張子(&E)\tstr\n"
      "OPEN(cb text=%p id=OPEN)\t.mdファイルを開く(&O)\n"
      "BITS(cb text=%p id=FLAGS mask=%d)\t逆\n"
      "LOCAL(cb)\t自分の欄\n"
      "{Enter}\tEXIT\n",
      settings, settings, ~4);
  Layout t(item_dialog_template("その他の関連付け", text_contents(description), record, 128));
  ASSERT_NE(t.d, nullptr);
  EXPECT_EQ(t.d->caption, "その他の関連付け");
  EXPECT_EQ(t.d->record, record);
  // A labelled item yields a STATIC for its label and then its field control, while a check box
  // carries its own label with none before it. The choice's text is the option list after str=,
  // and only boxes with text= name a record.
  struct Expected {
    Id kind;
    const char* text;
    Id field;
    Text* record;
  } expected[] = {
      {QXID("STATIC"), "関連付け", 0, nullptr},
      {QXID("STATIC"), "HTML編集", 0, nullptr},
      {QXID("CHOICE"), "0:なし,2:HTMLエディタの一覧に登録", QXID("REGHTM"), nullptr},
      {QXID("STATIC"), "拡張子(&E)", 0, nullptr},
      {QXID("EDIT"), "", QXID("EXT"), nullptr},
      {QXID("CHECK"), ".mdファイルを開く(&O)", QXID("OPEN"), settings},
      {QXID("CHECK"), "逆", QXID("FLAGS"), settings},
      {QXID("CHECK"), "自分の欄", QXID("LOCAL"), nullptr},
      {QXID("OK"), "OK", 0, nullptr},
      {QXID("CANCEL"), "キャンセル", 0, nullptr},
  };
  // Asserted first so that the loop below never indexes past the controls.
  ASSERT_EQ(t.d->controls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[i].kind, expected[i].kind);
    EXPECT_EQ(t[i].text, expected[i].text);
    EXPECT_EQ(t[i].field, expected[i].field);
    EXPECT_EQ(t[i].record, expected[i].record);
  }
  // A complemented mask: the box owns bit 4, checked when it is clear.
  EXPECT_EQ(t[6].mask, 4u);
  EXPECT_TRUE(t[6].flags & kControlInverted);
  EXPECT_FALSE(t[5].flags & kControlInverted);
  // OK and Cancel are the dialog's own buttons, 1 and 2; no other control takes those ids.
  EXPECT_EQ(t[8].window_id, 1u);
  EXPECT_EQ(t[9].window_id, 2u);
  // Written as i + 2 < size so that no unsigned subtraction can wrap; the last two controls are
  // the buttons.
  for (size_t i = 0; i + 2 < t.d->controls.size(); ++i) EXPECT_GE(t[i].window_id, 200u);
  text_release(description);
  text_release(settings);
  text_release(record);
}

TEST(ItemDialog, FieldsShareOneColumnAndTheButtonsCloseTheDialog) {
  Layout t(item_dialog_template("x", "A\t短い\tstr\nB\tずっと長い見出し\tstr\n", nullptr, 100));
  ASSERT_EQ(t.d->controls.size(), 6u);
  // Controls come as label, field, label, field, OK, Cancel. The shared column starts right of the
  // longer label, and each field is as wide as the width argument, 100.
  const DialogControl &short_field = t[1], &long_label = t[2], &long_field = t[3];
  EXPECT_EQ(short_field.rect.x, long_field.rect.x);
  EXPECT_GE(long_field.rect.x, long_label.rect.x + long_label.rect.cx);
  EXPECT_EQ(long_field.rect.cx, 100);
  EXPECT_GT(long_field.rect.y, short_field.rect.y);
  const DialogControl& ok = t[4];
  const DialogControl& cancel = t[5];
  EXPECT_GT(ok.rect.y, long_field.rect.y + long_field.rect.cy);
  EXPECT_EQ(cancel.rect.x + cancel.rect.cx, long_field.rect.x + long_field.rect.cx);
  EXPECT_LT(ok.rect.x + ok.rect.cx, cancel.rect.x);
}

// Neither an empty text, a text of only a separator and a spacer, nor a null pointer adds
// controls: OK comes first and Cancel sits to its right.
TEST(ItemDialog, AnEmptyDescriptionStillHasItsButtons) {
  for (const char* description : {"", "--\n--sp\n", static_cast<const char*>(nullptr)}) {
    Layout t(item_dialog_template("x", description, nullptr, 10));
    ASSERT_EQ(t.d->controls.size(), 2u);
    EXPECT_EQ(t[0].kind, QXID("OK"));
    EXPECT_GE(t[1].rect.x, t[0].rect.x + t[0].rect.cx);
  }
}

}  // namespace
}  // namespace qx
