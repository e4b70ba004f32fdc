// Class registration, the font and the small helpers every window of the toolkit shares.
#include "ui/toolkit_win32.h"

#include "core/text.h"
#include "core/wide.h"
#include "ui/window_procs_win32.h"

namespace qx {

namespace {

// Kept as set; main_window checks IsWindow before handing it out.
HWND g_main_window = nullptr;
// Made on first use by toolkit_font, which sets g_line_height at the same time.
HFONT g_font = nullptr;
int g_line_height = 0;

bool register_one(const wchar_t* name, WNDPROC proc, UINT style, int extra, HICON icon, HBRUSH background) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = extra;
  wc.hInstance = toolkit_instance();
  wc.hIcon = icon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  // A class that is already registered counts as success, so registering again does no harm.
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool shadows_enabled() {
  BOOL on = FALSE;
  // Shadows follow the system setting as read once, when the classes are registered.
  return SystemParametersInfoW(SPI_GETDROPSHADOW, 0, &on, 0) && on;
}

int CALLBACK face_found(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Returning 0 stops the enumeration at the first match.
  return 0;
}

HFONT make_font(int pixels) {
  static const wchar_t* const kFaces[] = {L"MS UI Gothic", L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF",
                                          L"\x30E1\x30A4\x30EA\x30AA"};  // ＭＳ ゴシック, メイリオ
  const wchar_t* face = nullptr;
  for (const wchar_t* f : kFaces) {
    if (font_face_exists(f)) {
      face = f;
      break;
    }
  }
  // When no face exists, the stock GUI font is used; release_toolkit_font does not delete it.
  if (!face) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // A negative height asks GDI for a character height of that many pixels, here 14 from
  // toolkit_font.
  return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace

bool font_face_exists(const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  // The face is truncated to LF_FACESIZE characters, terminator included.
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  HDC dc = GetDC(nullptr);
  bool found = false;
  EnumFontFamiliesExW(dc, &lf, face_found, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  return found;
}

HINSTANCE toolkit_instance() {
  return GetModuleHandleW(nullptr);
}

bool register_toolkit_classes() {
  // The lambda runs once, at the first call. A failure is remembered too, so later calls never
  // retry.
  static const bool ok = [] {
    const HINSTANCE inst = toolkit_instance();
    HICON icon = static_cast<HICON>(
        LoadImageW(inst, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    // Menu and tip pop-ups share this style.
    const UINT menu_style = CS_DBLCLKS | CS_OWNDC | CS_SAVEBITS | (shadows_enabled() ? CS_DROPSHADOW : 0);
    bool all = true;
    all &= register_one(kClassPane, pane_proc, CS_DBLCLKS, 8, nullptr, CreateSolidBrush(kFrameBackground));
    all &= register_one(kClassTabPane, pane_proc, CS_DBLCLKS, 8, nullptr, CreateSolidBrush(kFrameBackground));
    all &= register_one(kClassFrame, frame_proc, CS_DBLCLKS, 8, icon, CreateSolidBrush(kFrameBackground));
    all &= register_one(kClassMenuBase, popup_proc, menu_style, 4, nullptr, GetSysColorBrush(COLOR_MENU));
    all &= register_one(kClassTipBase, tip_proc, menu_style, 4, nullptr, GetSysColorBrush(COLOR_INFOBK));
    all &= register_one(kClassStatusMessage, status_message_proc, CS_HREDRAW | CS_VREDRAW, 8, nullptr,
                        GetSysColorBrush(COLOR_INFOBK));
    all &= register_one(kClassView, view_proc, CS_DBLCLKS, static_cast<int>(sizeof(void*)), nullptr, nullptr);
    return all;
  }();
  return ok;
}

HFONT toolkit_font() {
  if (!g_font) {
    g_font = make_font(14);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // Example: a tmHeight of 16 with no external leading gives 18.
    g_line_height = tm.tmHeight + tm.tmExternalLeading + 2;
  }
  return g_font;
}

int line_height() {
  // Called only so that g_line_height is filled.
  toolkit_font();
  return g_line_height;
}

int spacing_unit() {
  // Integer division: the unit is 4.
  return 90 / 20;
}

void release_toolkit_font() {
  // The stock font is not deleted; after this, toolkit_font makes the font again.
  if (g_font && g_font != GetStockObject(DEFAULT_GUI_FONT)) DeleteObject(g_font);
  g_font = nullptr;
}

HWND main_window() {
  return g_main_window && IsWindow(g_main_window) ? g_main_window : nullptr;
}
void set_main_window(HWND window) {
  g_main_window = window;
}

bool has_class(HWND window, const wchar_t* name) {
  wchar_t buf[32];
  // Class names are read into 32 characters, so only names shorter than that compare fully.
  return window && GetClassNameW(window, buf, 32) > 0 && lstrcmpW(buf, name) == 0;
}

bool is_own_window(HWND window) {
  DWORD pid = 0;
  // A window of another process, or a handle that is no longer a window, gives false.
  return window && IsWindow(window) && GetWindowThreadProcessId(window, &pid) && pid == GetCurrentProcessId();
}

HWND frame_window_of(HWND window) {
  HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
  // The root ancestor counts only when it is a frame of this process; a child of any other root
  // gives null.
  return has_class(root, kClassFrame) && is_own_window(root) ? root : nullptr;
}

std::wstring wide_text(const char* s, intptr_t n) {
  if (!s) return {};
  const std::u16string u = internal_to_utf16(s, n);
  // Copies each 16-bit unit; this matches because wchar_t is 16 bits on Windows.
  return std::wstring(u.begin(), u.end());
}

std::string internal_text(const wchar_t* s, intptr_t n) {
  if (!s) return {};
  // A negative n means up to the terminating zero.
  if (n < 0) n = lstrlenW(s);
  return utf16_to_internal(std::u16string(reinterpret_cast<const char16_t*>(s), static_cast<size_t>(n)));
}

}  // namespace qx
