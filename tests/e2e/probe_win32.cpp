// What the end-to-end scripts cannot see from outside Wine, read through the system itself:
//   qxprobe link PATH             the shortcut's target and icon location, two lines (code page 932)
//   qxprobe window CLASS PROGRAM SECONDS  exit 0 once PROGRAM (a file name) shows a top-level window
//                                         of that class, 1 if none came in time
//   qxprobe close CLASS PROGRAM           closes those windows and waits until they are gone; 1 if
//                                         there were none
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/wide.h"
#include "os/shell_link.h"

namespace {

std::u16string wide_arg(const char* s) {
  const int n = MultiByteToWideChar(932, 0, s, -1, nullptr, 0);
  std::u16string out(n > 0 ? n - 1 : 0, u'\0');
  if (n > 1) MultiByteToWideChar(932, 0, s, -1, reinterpret_cast<wchar_t*>(out.data()), n);
  return out;
}

void print_line(const std::u16string& s) {
  const std::string bytes = qx::utf16_to_internal(s) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int link(const char* path) {
  qx::os::ShellLink l;
  if (!qx::os::read_shell_link(wide_arg(path).c_str(), &l)) return 1;
  print_line(l.target);
  print_line(l.icon_path + u"," + wide_arg(std::to_string(l.icon_index).c_str()));
  return 0;
}

// The top-level windows of class CLASS whose process runs the program file named PROGRAM (the
// toolkit's own frames share the editor's class, so the class alone says little).
std::vector<HWND> windows_of(const char* class_name, const char* program) {
  const std::u16string name = wide_arg(class_name);
  std::u16string file = wide_arg(program);
  file.insert(file.begin(), u'\\');
  std::vector<HWND> found;
  HWND w = nullptr;
  while ((w = FindWindowExW(nullptr, w, reinterpret_cast<const wchar_t*>(name.c_str()), nullptr))) {
    DWORD id = 0;
    GetWindowThreadProcessId(w, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process) continue;
    wchar_t path[MAX_PATH * 2];
    DWORD size = MAX_PATH * 2;
    if (QueryFullProcessImageNameW(process, 0, path, &size) && size >= file.size() &&
        lstrcmpiW(path + size - file.size(), reinterpret_cast<const wchar_t*>(file.c_str())) == 0)
      found.push_back(w);
    CloseHandle(process);
  }
  return found;
}

int wait_window(const char* class_name, const char* program, int seconds) {
  for (int i = 0; i <= seconds * 10; ++i) {
    if (!windows_of(class_name, program).empty()) return 0;
    Sleep(100);
  }
  return 1;
}

int close_windows(const char* class_name, const char* program) {
  const std::vector<HWND> windows = windows_of(class_name, program);
  for (HWND w : windows) PostMessageW(w, WM_CLOSE, 0, 0);
  for (int i = 0; i < 100 && !windows_of(class_name, program).empty(); ++i) Sleep(100);
  return windows.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "link") == 0) return link(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "window") == 0)
    return wait_window(argv[2], argv[3], std::atoi(argv[4]));
  if (argc == 4 && std::strcmp(argv[1], "close") == 0) return close_windows(argv[2], argv[3]);
  std::fputs("usage: qxprobe link PATH | window CLASS PROGRAM SECONDS | close CLASS PROGRAM\n", stderr);
  return 2;
}
