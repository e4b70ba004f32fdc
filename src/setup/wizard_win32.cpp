// The setup wizard's property sheet: one dialog procedure for all pages, fields filled from the
// plan when a page becomes active and read back on Next and Back, and the page order decided
// here rather than by the sheet, which only knows "the next page".
#include "setup/wizard_win32.h"

#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shlobj.h>

#include <string>

#include "core/ask.h"
#include "core/record.h"
#include "setup/installed.h"
#include "setup/plan.h"
#include "setup/previous_folder.h"
#include "setup/summary.h"
#include "setup/wizard_history_win32.h"
#include "setup/wizard_pages_win32.h"
#include "ui/control_values_win32.h"
#include "ui/dialog_values.h"
#include "ui/toolkit_win32.h"

namespace qx {
namespace {

// The sheet's Finish button.
constexpr int kFinishButton = 0x3025;
// Posted to a page once it is active: the sheet has settled, so the focus can be placed.
constexpr UINT kPlaceFocus = WM_APP + 1;

struct Wizard;

struct PageLink {
  Wizard* wizard;
  int index;
};

struct Wizard {
  Text* plan = nullptr;
  const WizardOptions* options = nullptr;
  WizardPage pages[kPageCount];
  PageLink links[kPageCount];
  HWND sheet = nullptr;
  bool standard = false;  // the welcome page's first choice was taken
  bool finished = false;
  WizardHistory history;
};

bool editor_installed(Text* plan) {
  return find_installed_editor(installation_folder(plan)).present;
}

void fill_page(Wizard* w, int index, HWND page) {
  DialogControlValues values(page);
  fill_controls(w->pages[index].dialog, w->plan, values);
}

void read_page(Wizard* w, int index, HWND page) {
  DialogControlValues values(page);
  read_controls(w->pages[index].dialog, w->plan, values);
}

void show_report(HWND page, uint32_t id, Text* report) {
  SetDlgItemTextW(page, static_cast<int>(id),
                  report ? wide_text(text_contents(report), text_length(report)).c_str() : L"");
  text_release(report);
}

void set_checked(HWND page, uint32_t id, bool on) {
  CheckDlgButton(page, static_cast<int>(id), on ? BST_CHECKED : BST_UNCHECKED);
}

bool is_checked(HWND page, uint32_t id) {
  return IsDlgButtonChecked(page, static_cast<int>(id)) == BST_CHECKED;
}

// The frame stops drawing while the sheet changes pages, so that the jump is not seen. It is
// not hidden: a hidden frame loses the activation, and with it the keyboard, to whatever the
// window system picks meanwhile.
void go_to(Wizard* w, int index) {
  SendMessageW(w->sheet, WM_SETREDRAW, FALSE, 0);
  PropSheet_SetCurSel(w->sheet, nullptr, index);
  SendMessageW(w->sheet, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(w->sheet, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void activate(Wizard* w, int index, HWND page) {
  w->sheet = GetParent(page);
  const DWORD buttons = index == kWelcomePage ? PSWIZB_NEXT
                        : index == kStartPage ? PSWIZB_BACK | PSWIZB_FINISH
                                              : PSWIZB_BACK | PSWIZB_NEXT;
  PropSheet_SetWizButtons(w->sheet, buttons);
  fill_page(w, index, page);
  const WizardPage& p = w->pages[index];
  switch (index) {
    case kKindPage: {
      const bool common = record_get_int(w->plan, QXID("COMMON")) != 0;
      set_checked(page, p.radio1, common);
      set_checked(page, p.radio2, !common);
      break;
    }
    case kOverwritePage:
      show_report(page, p.info, report_existing_installation(w->plan, w->options->archive_date));
      break;
    case kStartPage:
      show_report(page, p.info, setup_summary(w->plan, editor_installed(w->plan)));
      break;
    default:
      break;
  }
  PostMessageW(page, kPlaceFocus, static_cast<WPARAM>(index), 0);
}

// The last page has nothing to type into, so Return must reach Finish; the others start at
// their first control, also after a jump.
void place_focus(Wizard* w, int index, HWND page) {
  if (!w->sheet) return;
  HWND target =
      index == kStartPage ? GetDlgItem(w->sheet, kFinishButton) : GetNextDlgTabItem(page, nullptr, FALSE);
  if (target) SendMessageW(w->sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

// The page Next leads to from index, or -1 to stay. Updates the plan as each page decides.
int next_page(Wizard* w, int index, HWND page) {
  const WizardPage& p = w->pages[index];
  const SetupContext& context = *w->options->context;
  switch (index) {
    case kWelcomePage:
      w->standard = is_checked(page, p.radio1);
      record_set_int(w->plan, QXID("COMMON"), 1);
      compute_plan_defaults(w->plan, context);
      if (!w->standard) return kKindPage;
      return editor_installed(w->plan) ? kOverwritePage : kStartPage;
    case kKindPage:
      record_set_int(w->plan, QXID("COMMON"), is_checked(page, p.radio1) ? 1 : 0);
      compute_plan_defaults(w->plan, context);
      return kFolderPage;
    case kFolderPage:
      if (!check_folder_rule(w->plan, context)) return -1;
      return editor_installed(w->plan) ? kOverwritePage : kOptionsPage;
    case kOverwritePage:
      if (record_get_int(w->plan, QXID("RESCUE"))) {
        ask_user(0, "修復インストールを実行すると、設定内容は初期化されます。\n");
      }
      return w->standard ? kStartPage : kOptionsPage;
    case kOptionsPage:
      return kStartPage;
    default:
      return -1;
  }
}

int CALLBACK browse_callback(HWND window, UINT message, LPARAM, LPARAM data) {
  if (message == BFFM_INITIALIZED) SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
  return 0;
}

// The folder chooser on the current DST; the chosen folder becomes DST.
void browse_folder(Wizard* w, HWND page) {
  read_page(w, kFolderPage, page);
  const std::wstring title = wide_text("セットアップ先");
  const std::wstring start = wide_text(record_string(w->plan, QXID("DST")).c_str());
  BROWSEINFOW info = {};
  info.hwndOwner = page;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  info.lpfn = browse_callback;
  info.lParam = reinterpret_cast<LPARAM>(start.c_str());
  LPITEMIDLIST chosen = SHBrowseForFolderW(&info);
  if (!chosen) return;
  wchar_t path[MAX_PATH] = {};
  if (SHGetPathFromIDListW(chosen, path)) {
    record_set_string(w->plan, QXID("DST"), internal_text(path).c_str());
    fill_page(w, kFolderPage, page);
  }
  CoTaskMemFree(chosen);
}

void use_history(Wizard* w, HWND page) {
  read_page(w, kFolderPage, page);
  if (use_previous_folder(w->plan)) fill_page(w, kFolderPage, page);
}

// The result of a notification: the dialog procedure returns TRUE with it in DWLP_MSGRESULT.
INT_PTR answer(HWND page, LONG_PTR result) {
  SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR notify(Wizard* w, int index, HWND page, const NMHDR* header) {
  switch (header->code) {
    case PSN_SETACTIVE:
      activate(w, index, page);
      return answer(page, 0);
    case PSN_WIZNEXT: {
      read_page(w, index, page);
      const int next = next_page(w, index, page);
      if (next >= 0) {
        w->history.push(index);
        go_to(w, next);
      }
      return answer(page, -1);
    }
    case PSN_WIZBACK: {
      read_page(w, index, page);
      const int back = w->history.pop();
      go_to(w, back >= 0 ? back : kWelcomePage);
      return answer(page, -1);
    }
    case PSN_WIZFINISH:
      w->finished = true;
      return answer(page, FALSE);
    case PSN_HELP:
      if (w->options->help) w->options->help(w->sheet);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* link = reinterpret_cast<PageLink*>(reinterpret_cast<const PROPSHEETPAGEW*>(lparam)->lParam);
    SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(link));
    link->wizard->pages[link->index].dialog->window = page;
    if (link->index == kWelcomePage) set_checked(page, link->wizard->pages[kWelcomePage].radio1, true);
    return TRUE;
  }
  auto* link = reinterpret_cast<PageLink*>(GetWindowLongPtrW(page, GWLP_USERDATA));
  if (!link) return FALSE;
  Wizard* w = link->wizard;
  switch (message) {
    case WM_NOTIFY:
      return notify(w, link->index, page, reinterpret_cast<const NMHDR*>(lparam));
    case kPlaceFocus:
      place_focus(w, link->index, page);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wparam) != BN_CLICKED || link->index != kFolderPage) return FALSE;
      if (LOWORD(wparam) == w->pages[kFolderPage].refer) {
        browse_folder(w, page);
      } else if (LOWORD(wparam) == w->pages[kFolderPage].hist) {
        use_history(w, page);
      } else {
        return FALSE;
      }
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool run_setup_wizard(void* owner, Text* plan, const WizardOptions& options) {
  if (!plan || !options.context) return false;
  Wizard w;
  w.plan = plan;
  w.options = &options;
  PROPSHEETPAGEW sheet_pages[kPageCount] = {};
  bool built = true;
  for (int i = 0; i < kPageCount; ++i) {
    w.pages[i] = build_wizard_page(i, plan);
    w.links[i] = PageLink{&w, i};
    built = built && w.pages[i].dialog;
    PROPSHEETPAGEW& p = sheet_pages[i];
    p.dwSize = sizeof p;
    p.dwFlags = PSP_DLGINDIRECT | PSP_HASHELP;
    p.hInstance = GetModuleHandleW(nullptr);
    p.pResource = reinterpret_cast<LPCDLGTEMPLATEW>(w.pages[i].bytes.data());
    p.pfnDlgProc = page_proc;
    p.lParam = reinterpret_cast<LPARAM>(&w.links[i]);
  }
  INT_PTR result = -1;
  if (built) {
    const std::wstring caption = wide_text((std::string(kProductName2) + " セットアップ").c_str());
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_WIZARD | PSH_NOAPPLYNOW | PSH_HASHELP;
    header.hwndParent = static_cast<HWND>(owner);
    header.hInstance = GetModuleHandleW(nullptr);
    header.pszCaption = caption.c_str();
    header.nPages = kPageCount;
    header.ppsp = sheet_pages;
    result = PropertySheetW(&header);
  }
  for (WizardPage& p : w.pages) free_wizard_page(&p);
  return result != -1 && w.finished;
}

}  // namespace qx
