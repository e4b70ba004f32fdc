// The modal run of an item-description dialog: the platform's dialog manager with one dialog
// procedure that fills the bound controls at the start and reads them back on OK.
#include "ui/item_dialog_win32.h"

#include <algorithm>

#include "core/format.h"
#include "core/record.h"
#include "ui/control_values_win32.h"
#include "ui/dialog_values.h"
#include "ui/item_dialog.h"

namespace qx {
namespace {

// The field width ask_string passes to run_item_dialog, in dialog units.
constexpr int kStringWidth = 120;

// Centred over the owner, kept inside the owner's monitor.
void centre(HWND dialog) {
  // With no owner, or when its rectangle can't be read, the dialog is centred on the system work
  // area instead.
  HWND owner = GetWindow(dialog, GW_OWNER);
  RECT o{}, r{};
  GetWindowRect(dialog, &r);
  if (!owner || !GetWindowRect(owner, &o)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &o, 0);
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoW(MonitorFromRect(&o, MONITOR_DEFAULTTONEAREST), &mi);
  const int w = r.right - r.left, h = r.bottom - r.top;
  int x = (o.left + o.right - w) / 2, y = (o.top + o.bottom - h) / 2;
  // The max is applied last, so a dialog wider than the work area is pinned to its left edge.
  x = std::max<int>(mi.rcWork.left, std::min<int>(x, mi.rcWork.right - w));
  y = std::max<int>(mi.rcWork.top, std::min<int>(y, mi.rcWork.bottom - h));
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// lparam of WM_INITDIALOG is the template passed to DialogBoxIndirectParamW. Its window is
// recorded before the controls are filled from its record.
INT_PTR CALLBACK item_dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* d = reinterpret_cast<DialogTemplate*>(lparam);
    d->window = window;
    DialogControlValues values(window);
    fill_controls(d, d->record, values);
    centre(window);
    return TRUE;  // the focus goes to the first control that takes it
  }
  // Enter and Esc reach here as IDOK and IDCANCEL with notify code 0, the value of BN_CLICKED.
  // Everything else returns FALSE and gets the dialog manager's default handling.
  if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return FALSE;
  DialogTemplate* d = find_template(window);
  switch (LOWORD(wparam)) {
    case IDOK:
      // The dialog still ends with IDOK when the template isn't found, but then the record takes
      // no values.
      if (d) {
        DialogControlValues values(window);
        read_controls(d, d->record, values);
      }
      EndDialog(window, IDOK);
      return TRUE;
    case IDCANCEL:
      EndDialog(window, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool run_item_dialog(HWND owner, const char* title, const char* description, Text* record, int field_width) {
  DialogTemplate* d = item_dialog_template(title, description, record, field_width);
  if (!d) return false;
  // The bytes and d must outlive DialogBoxIndirectParamW, which returns only when the dialog has
  // ended. Only after that is the template freed.
  const std::vector<uint8_t> bytes = template_bytes(*d, kDialogPopupStyle);
  const INT_PTR result = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(bytes.data()),
      owner ? owner : GetActiveWindow(), item_dialog_proc, reinterpret_cast<LPARAM>(d));
  free_template(d);
  // The call returns -1 when the dialog can't be created, so that case also gives false.
  return result == IDOK;
}

// The one-line description "STR\t<label>\tstr" makes a single edit field bound to STR of a fresh
// record. *value must not be null, and it is left as it was on Cancel or failure.
bool ask_string(HWND owner, const char* title, const char* label, std::string* value) {
  Text* record = text_new();
  Text* description = text_format("STR\t%s\tstr\n", label);
  bool ok = false;
  if (record && description) {
    record_set_string(record, QXID("STR"), value->c_str());
    ok = run_item_dialog(owner, title, text_contents(description), record, kStringWidth);
    if (ok) {
      intptr_t n = 0;
      const char* s = record_get_string(record, QXID("STR"), &n);
      // A missing STR yields an empty string.
      value->assign(s ? s : "", s ? static_cast<size_t>(n) : 0);
    }
  }
  text_release(description);
  text_release(record);
  return ok;
}

}  // namespace qx
