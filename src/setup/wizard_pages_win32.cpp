// Layout of the setup wizard's pages in dialog units: items stacked from the top left, one line
// each, radio buttons adjacent in the tab order so that the arrow keys move between them.
#include "setup/wizard_pages_win32.h"

#include <string>

#include "setup/plan.h"

namespace qx {
namespace {

constexpr uint32_t kStyleGroup = 0x00020000;
constexpr uint32_t kEditMultiLine = 0x0004;
constexpr uint32_t kEditAutoVScroll = 0x0040;
constexpr uint32_t kEditReadOnly = 0x0800;
constexpr uint32_t kStyleHScroll = 0x00100000;
constexpr int16_t kLeft = 7;
constexpr int16_t kIndent = 19;
constexpr int16_t kWidth = 290;

std::string page_title(int index) {
  static const char* const kNames[kPageCount] = {
      nullptr, "インストールの種類", "インストール先", "上書きインストール", "オプション", nullptr};
  if (index == kWelcomePage) return std::string(kProductName2) + " セットアップ";
  if (index == kStartPage) return kProductName2;
  return std::string(kNames[index]) + " - " + kProductName2;
}

uint32_t add_label(DialogTemplate* d, const char* text, int16_t x, int16_t y, uint32_t style = 0) {
  return add_control(d, QXID("STATIC"), text, 0, kAutoIdentifier, DialogRect{x, y, kWidth, d->height}, style)
      ->window_id;
}

// A button the wizard handles itself: bound to no field.
uint32_t add_push_button(DialogTemplate* d, const char* text, DialogRect r) {
  return add_control(d, QXID("BUTTON"), text, 0, kAutoIdentifier, r)->window_id;
}

// An edit field bound to the plan's field.
void add_edit(DialogTemplate* d, Id field, int chars, int16_t y) {
  add_control(d, QXID("EDIT"), nullptr, 0, field,
              DialogRect{kLeft, y, static_cast<int16_t>(chars * 4), d->framed_height});
}

// A read-only multi-line report. It takes no tab stop: Return on the page then reaches the
// sheet's default button instead of the edit.
uint32_t add_report(DialogTemplate* d, int16_t y, int16_t height) {
  DialogControl* c =
      add_control(d, QXID("EDIT"), nullptr, 0, kAutoIdentifier, DialogRect{kLeft, y, kWidth, height},
                  kEditMultiLine | kEditAutoVScroll | kEditReadOnly | kStyleVScroll | kStyleHScroll);
  c->style &= ~kStyleTabStop;
  return c->window_id;
}

// Two radio buttons, each with its line of explanation below it. The radios come first in the
// template so that they form one group; the first explanation closes the group.
void add_radio_pair(WizardPage* page, const char* first, const char* first_line, const char* second,
                    const char* second_line, int16_t y) {
  DialogTemplate* d = page->dialog;
  const int16_t gap = 32;
  page->radio1 = add_control(d, QXID("RADIO"), first, 0, kAutoIdentifier,
                             DialogRect{kLeft, y, 200, d->height}, kStyleGroup)
                     ->window_id;
  page->radio2 = add_control(d, QXID("RADIO"), second, 0, kAutoIdentifier,
                             DialogRect{kLeft, static_cast<int16_t>(y + gap), 200, d->height})
                     ->window_id;
  add_label(d, first_line, kIndent, static_cast<int16_t>(y + 12), kStyleGroup);
  add_label(d, second_line, kIndent, static_cast<int16_t>(y + gap + 12));
}

void lay_out(int index, WizardPage* page) {
  DialogTemplate* d = page->dialog;
  switch (index) {
    case kWelcomePage:
      add_label(d, (std::string(kProductName2) + " へようこそ").c_str(), kLeft, 7);
      add_radio_pair(page, "標準インストール(&S)", "デフォルトのフォルダとオプションでインストールします",
                     "カスタムインストール(&C)",
                     "インストール先のフォルダやオプションを指定してインストールします", 28);
      break;
    case kKindPage:
      add_radio_pair(page, "標準ユーザインストール(&S)",
                     "Windowsプログラムフォルダへインストールします。標準的なインストールです",
                     "ユーザ専用インストール(&U)", "ログオンのユーザフォルダやSDカードへインストールします",
                     7);
      break;
    case kFolderPage: {
      add_label(d, "インストール先のフォルダ(&D)", kLeft, 7);
      add_edit(d, QXID("DST"), 60, 19);
      page->refer = add_push_button(d, "フォルダの参照...(&R)", DialogRect{kLeft, 37, 84, 14});
      page->hist =
          add_push_button(d, "前回セットアップしたフォルダにセット(&P)", DialogRect{95, 37, 156, 14});
      add_label(d, "QXのフォルダ名(&Q)", kLeft, 61);
      add_edit(d, QXID("FOLDER"), 20, 73);
      break;
    }
    case kOverwritePage: {
      page->info = add_report(d, 7, 90);
      DialogCursor at{kLeft, 103};
      add_check_box(d, QXID("RESCUE"), "修復インストール(&R)", 30, &at);
      break;
    }
    case kOptionsPage: {
      add_label(d, "ショートカットの名前(&I)", kLeft, 7);
      add_edit(d, QXID("ICON"), 20, 19);
      const struct {
        Id field;
        const char* label;
      } checks[] = {{QXID("REGSM"), "スタートメニューへ登録(&M)"},
                    {QXID("REGDT"), "デスクトップにショートカットを作成(&K)"},
                    {QXID("REGTXT"), "テキストファイル(.txt)に関連付け(&T)"}};
      DialogCursor at{kLeft, 41};
      for (const auto& c : checks) {
        add_check_box(d, c.field, c.label, 50, &at);
        at = DialogCursor{kLeft, static_cast<int16_t>(at.y + 14)};
      }
      break;
    }
    case kStartPage:
      add_label(d, "インストールを開始します", kLeft, 7);
      page->info = add_report(d, 21, 90);
      break;
    default:
      break;
  }
}

}  // namespace

WizardPage build_wizard_page(int index, Text* plan) {
  WizardPage page;
  page.dialog = new_template(page_title(index).c_str());
  if (!page.dialog) return page;
  page.dialog->record = plan;
  lay_out(index, &page);
  page.bytes = template_bytes(*page.dialog, kDialogPageStyle);
  return page;
}

void free_wizard_page(WizardPage* page) {
  if (page->dialog) free_template(page->dialog);
  *page = WizardPage();
}

}  // namespace qx
