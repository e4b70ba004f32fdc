// A built template becomes a real dialog: its controls exist with their classes, ids and
// Japanese texts, and bound fields go into the controls and come back out of them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/record.h"
#include "ui/control_values_win32.h"
#include "ui/dialog_template.h"
#include "ui/dialog_values.h"

namespace qx {
namespace {

// Answers TRUE only for WM_INITDIALOG, so the system gives the first control the focus; every
// other message is left to default dialog handling.
INT_PTR CALLBACK quiet_proc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// Fixed buffers: a class name longer than 63 characters or a text longer than 127 is cut short,
// which is enough for every control here.
std::wstring class_of(HWND w) {
  wchar_t name[64] = {};
  GetClassNameW(w, name, 64);
  return name;
}

std::wstring text_of(HWND w) {
  wchar_t text[128] = {};
  GetWindowTextW(w, text, 128);
  return text;
}

// Builds a template of labelled fields, a check box, a bit check, a choice and two buttons, then
// turns its bytes into a modeless dialog so that each test works on real controls.
class RealDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = text_new();
    t_ = new_template("オプション");
    DialogCursor at{7, 7};
    name_ =
        add_labelled_field(t_, QXID("ICON"), "ショートカットの名前", 20, 20, nullptr, 0, 0, &at)->window_id;
    size_ = add_labelled_field(t_, QXID("SIZE"), "大きさ", 20, 10, nullptr, 0, 0, &at, kControlNumeric)
                ->window_id;
    check_ = add_check_box(t_, QXID("REGSM"), "スタートメニューへ登録", 30, &at)->window_id;
    at = DialogCursor{7, 60};
    // This check is bound to bit mask 2 of BITS and shows that bit inverted: BITS 5 (binary 101)
    // has bit 2 clear, so the box shows checked; unchecking it sets the bit, giving 7.
    DialogControl* inv = add_control(t_, QXID("CHKINV"), "逆", 0, QXID("BITS"), DialogRect{7, 60, 60, 10});
    inv->mask = 2;
    inv_ = inv->window_id;
    // The items pair a stored value with a label, so HTML 2 selects index 1 and index 0 stores 0.
    choice_ = add_control(t_, QXID("CHOICE"), "0:なし,2:HTMLエディタの一覧に登録", 0, QXID("HTML"),
                          DialogRect{7, 74, 120, 12})
                  ->window_id;
    add_control(t_, QXID("OK"), nullptr, 0, 0, DialogRect{7, 92, 50, 14});
    add_control(t_, QXID("CANCEL"), nullptr, 0, 0, DialogRect{60, 92, 50, 14});
    // The bytes are kept as a member, not a temporary, so the buffer lasts through the creation
    // call and the whole test.
    bytes_ = template_bytes(*t_, kDialogPopupStyle);
    dialog_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                         reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()), nullptr,
                                         quiet_proc, 0);
    // Storing the window on the template is what lets find_template map the dialog back to t_.
    t_->window = dialog_;
  }
  void TearDown() override {
    // dialog_ stays null when the system refuses the template; each test asserts on that first.
    if (dialog_) DestroyWindow(dialog_);
    free_template(t_);
    text_release(record_);
  }

  Text* record_ = nullptr;
  DialogTemplate* t_ = nullptr;
  std::vector<uint8_t> bytes_;
  HWND dialog_ = nullptr;
  uint32_t name_ = 0, size_ = 0, check_ = 0, inv_ = 0, choice_ = 0;
};

TEST_F(RealDialog, ControlsExist) {
  // GetLastError is read right after creation, so the message carries the system's reason for the
  // refusal.
  ASSERT_NE(dialog_, nullptr) << "the template was refused (error " << GetLastError() << ")";
  EXPECT_EQ(text_of(dialog_), L"オプション");
  EXPECT_EQ(find_template(dialog_), t_);
  for (const DialogControl& c : t_->controls) {
    HWND w = GetDlgItem(dialog_, static_cast<int>(c.window_id));
    ASSERT_NE(w, nullptr) << c.window_id;
    // Any atom other than edit, static or combo box is expected to be a button. The compare
    // ignores case, since the system may report a class name in another case.
    const wchar_t* expected = c.atom == kAtomEdit       ? L"Edit"
                              : c.atom == kAtomStatic   ? L"Static"
                              : c.atom == kAtomComboBox ? L"ComboBox"
                                                        : L"Button";
    EXPECT_EQ(_wcsicmp(class_of(w).c_str(), expected), 0) << c.window_id;
  }
  EXPECT_EQ(text_of(GetDlgItem(dialog_, IDCANCEL)), L"キャンセル");
  EXPECT_EQ(text_of(GetDlgItem(dialog_, 200)), L"ショートカットの名前");
  EXPECT_EQ(text_of(GetDlgItem(dialog_, static_cast<int>(check_))), L"スタートメニューへ登録");
  // The OK button must carry the default push-button style.
  EXPECT_TRUE(GetWindowLongW(GetDlgItem(dialog_, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(RealDialog, FieldsRoundTrip) {
  ASSERT_NE(dialog_, nullptr);
  record_set_string(record_, QXID("ICON"), "QX Writing Editor 2");
  record_set_int(record_, QXID("REGSM"), 1);
  record_set_int(record_, QXID("BITS"), 5);
  record_set_int(record_, QXID("HTML"), 2);
  DialogControlValues controls(dialog_);
  fill_controls(t_, record_, controls);
  EXPECT_EQ(text_of(GetDlgItem(dialog_, static_cast<int>(name_))), L"QX Writing Editor 2");
  EXPECT_EQ(IsDlgButtonChecked(dialog_, static_cast<int>(check_)), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, static_cast<int>(inv_)), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessageW(dialog_, static_cast<int>(choice_), CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendDlgItemMessageW(dialog_, static_cast<int>(choice_), CB_GETCURSEL, 0, 0), 1);

  // What a person would change, then confirmation.
  SetDlgItemTextW(dialog_, static_cast<int>(name_), L"エディタ");
  // SIZE is a numeric field: full-width digits and point entered here are stored as ASCII "12.5".
  SetDlgItemTextW(dialog_, static_cast<int>(size_), L"１２．５");
  CheckDlgButton(dialog_, static_cast<int>(check_), BST_UNCHECKED);
  CheckDlgButton(dialog_, static_cast<int>(inv_), BST_UNCHECKED);
  SendDlgItemMessageW(dialog_, static_cast<int>(choice_), CB_SETCURSEL, 0, 0);
  read_controls(t_, record_, controls);
  intptr_t n = 0;
  const char* icon = record_get_string(record_, QXID("ICON"), &n);
  EXPECT_EQ(std::string(icon, static_cast<size_t>(n)), "エディタ");
  const char* size = record_get_string(record_, QXID("SIZE"), &n);
  EXPECT_EQ(std::string(size, static_cast<size_t>(n)), "12.5");
  EXPECT_EQ(record_get_int(record_, QXID("REGSM")), 0);
  EXPECT_EQ(record_get_int(record_, QXID("BITS")), 7);
  EXPECT_EQ(record_get_int(record_, QXID("HTML")), 0);
}

}  // namespace
}  // namespace qx
