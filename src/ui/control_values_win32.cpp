// Dialog controls through the dialog item functions and the combo-box messages.
#include "ui/control_values_win32.h"

#include <windows.h>

#include <algorithm>

namespace qx {

namespace {

HWND item(void* dialog, uint32_t id) {
  return GetDlgItem(static_cast<HWND>(dialog), static_cast<int>(id));
}
const wchar_t* wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

// Font enumeration callback: skips "@" vertical faces and returns 1 so the enumeration goes on to
// the next font.
int CALLBACK add_face(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
  if (font->lfFaceName[0] != L'@') {
    reinterpret_cast<std::vector<std::u16string>*>(list)->push_back(
        reinterpret_cast<const char16_t*>(font->lfFaceName));
  }
  return 1;
}

}  // namespace

void DialogControlValues::set_text(uint32_t id, const std::u16string& text) {
  SetWindowTextW(item(dialog_, id), wide(text));
}

// Zero or a failed length gives an empty string without calling GetWindowTextW.
std::u16string DialogControlValues::text(uint32_t id) {
  HWND w = item(dialog_, id);
  const int n = GetWindowTextLengthW(w);
  if (n <= 0) return {};
  // One extra unit for the terminator GetWindowTextW writes.
  std::u16string s(static_cast<size_t>(n) + 1, u'\0');
  const int got = GetWindowTextW(w, reinterpret_cast<wchar_t*>(s.data()), n + 1);
  // Trims to the count actually copied, which may be below the reported length; a negative count
  // leaves it empty.
  s.resize(static_cast<size_t>(std::max(got, 0)));
  return s;
}

void DialogControlValues::set_checked(uint32_t id, bool checked) {
  SendMessageW(item(dialog_, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool DialogControlValues::checked(uint32_t id) {
  return SendMessageW(item(dialog_, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void DialogControlValues::set_entries(uint32_t id, const std::vector<std::u16string>& entries) {
  HWND w = item(dialog_, id);
  // Emptied first so the new entries replace the old ones instead of being appended.
  SendMessageW(w, CB_RESETCONTENT, 0, 0);
  for (const std::u16string& e : entries) SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(e)));
}

void DialogControlValues::select(uint32_t id, int index) {
  SendMessageW(item(dialog_, id), CB_SETCURSEL, index, 0);
}

int DialogControlValues::selection(uint32_t id) {
  const LRESULT r = SendMessageW(item(dialog_, id), CB_GETCURSEL, 0, 0);
  // CB_ERR (no selection) is mapped to -1, as the interface promises.
  return r == CB_ERR ? -1 : static_cast<int>(r);
}

std::vector<std::u16string> DialogControlValues::font_names() {
  // Cached after the first call; if GetDC fails, the list is cached holding only the leading
  // "（指定なし）".
  if (!fonts_.empty()) return fonts_;
  std::vector<std::u16string> faces;
  if (HDC dc = GetDC(nullptr)) {
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc, &all, add_face, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, dc);
  }
  // Sorted by UTF-16 code units and deduplicated, because DEFAULT_CHARSET enumerates a face once
  // per character set.
  std::sort(faces.begin(), faces.end());
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  fonts_.push_back(u"（指定なし）");
  fonts_.insert(fonts_.end(), faces.begin(), faces.end());
  return fonts_;
}

}  // namespace qx
