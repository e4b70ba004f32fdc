// The stand-in editor: one top-level window of the editor's class "TextWPP2", titled with the
// file it was given, showing that file read-only after the engine's encoding detection. Its menu
// offers the association dialog for the file's extension. It ends when its window is closed.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

#include "assoc/association_dialogs_win32.h"
#include "core/ui_thread.h"
#include "core/wide.h"
#include "os/files.h"
#include "textio/decode.h"
#include "textio/detect.h"
#include "ui/message_box_win32.h"

namespace {

constexpr wchar_t kClassName[] = L"TextWPP2";
constexpr UINT kAssociate = 100;
constexpr UINT kClose = 101;
HWND g_edit = nullptr;
std::wstring g_path;

// The file's extension with its dot ("" when it has none): what the association dialog binds.
std::string file_extension(const std::wstring& path) {
  const size_t dot = path.find_last_of(L'.');
  const size_t slash = path.find_last_of(L"\\/");
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return "";
  return qx::utf16_to_internal(std::u16string(path.begin() + static_cast<std::ptrdiff_t>(dot), path.end()));
}

// The association dialog binds this program, the editor that is running.
void offer_association(HWND frame) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring wide(self);
  qx::AssocTarget target;
  target.editor = qx::utf16_to_internal(std::u16string(wide.begin(), wide.end()));
  target.nt6 = LOBYTE(LOWORD(GetVersion())) >= 6;
  qx::run_extension_verbs(frame, file_extension(g_path), target);
}

HMENU make_menu() {
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, kAssociate, L"拡張子の関連付け(&A)...");
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, kClose, L"閉じる(&X)");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"ファイル(&F)");
  return bar;
}

// The file's text as UTF-16 with CR LF line ends, as the edit control wants them.
std::wstring file_text(const wchar_t* path) {
  std::string bytes;
  if (!qx::os::read_whole_file(reinterpret_cast<const char16_t*>(path), &bytes)) return L"";
  std::string internal;
  if (!qx::decode_bytes(bytes.data(), bytes.size(), qx::detect_encoding(bytes.data(), bytes.size()),
                        internal))
    internal = bytes;
  const std::u16string wide = qx::internal_to_utf16(internal.data(), static_cast<intptr_t>(internal.size()));
  std::wstring out;
  out.reserve(wide.size() + wide.size() / 16);
  for (size_t i = 0; i < wide.size(); ++i) {
    const wchar_t c = wide[i];
    if (c == L'\r' || c == L'\n') {
      out += L"\r\n";
      if (c == L'\r' && i + 1 < wide.size() && wide[i + 1] == u'\n') ++i;
    } else if (c != 0) {
      out += c;
    }
  }
  return out;
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_SIZE:
      if (g_edit) MoveWindow(g_edit, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_SETFOCUS:
      if (g_edit) SetFocus(g_edit);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wp) == kAssociate) offer_association(window);
      if (LOWORD(wp) == kClose) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wp, lp);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::wstring path = argv && argc > 1 ? argv[1] : L"";
  if (argv) LocalFree(argv);
  g_path = path;
  qx::register_ui_thread();
  qx::install_message_boxes();

  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = window_proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kClassName;
  if (!RegisterClassExW(&wc)) return 1;
  HWND frame = CreateWindowExW(0, kClassName, path.empty() ? L"QX Writing Editor 2" : path.c_str(),
                               WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr,
                               make_menu(), instance, nullptr);
  if (!frame) return 1;
  g_edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                               ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                           0, 0, 0, 0, frame, nullptr, instance, nullptr);
  if (g_edit) {
    SendMessageW(g_edit, EM_SETLIMITTEXT, 0, 0);
    if (!path.empty()) SetWindowTextW(g_edit, file_text(path.c_str()).c_str());
    RECT client;
    GetClientRect(frame, &client);
    MoveWindow(g_edit, 0, 0, client.right, client.bottom, FALSE);
  }
  ShowWindow(frame, show);
  UpdateWindow(frame);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
