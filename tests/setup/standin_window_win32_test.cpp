// The stand-in editor: started with a file, it opens one window of the editor's class titled
// with the file and showing its text, which the running check sees, and it ends when closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "os/process.h"
#include "setup/running_check.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// The build tree's path as Wine sees it (drive Z: is the Linux root).
std::wstring wine_path(const char* unix_path) {
  std::wstring p = L"Z:";
  for (const char* c = unix_path; *c; ++c) p += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return p;
}

// The editor's window once it is shown: the window exists a moment before its children.
HWND find_editor(DWORD process) {
  for (int i = 0; i < 200; ++i) {
    HWND w = FindWindowW(L"TextWPP2", nullptr);
    DWORD owner = 0;
    if (w) GetWindowThreadProcessId(w, &owner);
    if (w && owner == process && IsWindowVisible(w)) return w;
    Sleep(50);
  }
  return nullptr;
}

TEST(StandinWindowWin32, ShowsTheFileInAWindowOfTheEditorsClass) {
  TempFolder dir;
  const std::string file = dir.at("memo.txt");
  // Shift-JIS "日本語" on the first line: shown as the characters, not the bytes.
  write_file(file, "\x93\xFA\x96\x7B\x8C\xEA\r\nline two\r\n");
  std::wstring command =
      L"\"" + wine_path(QXWRITE_PATH) + L"\" \"" + std::wstring(file.begin(), file.end()) + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process));
  // A failed assertion must not leave the editor running.
  struct Ender {
    PROCESS_INFORMATION& p;
    ~Ender() {
      TerminateProcess(p.hProcess, 1);
      CloseHandle(p.hThread);
      CloseHandle(p.hProcess);
    }
  } ender{process};
  HWND editor = find_editor(process.dwProcessId);
  ASSERT_NE(editor, nullptr) << "no editor window appeared";

  wchar_t title[MAX_PATH];
  GetWindowTextW(editor, title, MAX_PATH);
  EXPECT_EQ(std::wstring(title), std::wstring(file.begin(), file.end()));
  HWND edit = FindWindowExW(editor, nullptr, L"EDIT", nullptr);
  ASSERT_NE(edit, nullptr);
  wchar_t shown[64] = {};
  SendMessageW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(shown));
  EXPECT_EQ(std::wstring(shown), L"\u65E5\u672C\u8A9E\r\nline two\r\n");
  EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_READONLY);

  EXPECT_TRUE(editor_window_open(os::top_level_windows(), 0));
  EXPECT_FALSE(editor_window_open(os::top_level_windows(), reinterpret_cast<uintptr_t>(editor)));

  PostMessageW(editor, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 0u);
}

}  // namespace
}  // namespace qx::test
