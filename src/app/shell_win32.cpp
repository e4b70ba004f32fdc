// Processes, the system's "open" verb, links, and the administrator test.
#include "app/shell_win32.h"

// The system's headers need <windows.h> first.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

#include "app/app_settings.h"
#include "app/app_windows_win32.h"
#include "app/platform_facts.h"
#include "core/format.h"
#include "core/path.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/module.h"
#include "package/non_text_extensions.h"
#include "ui/message_box_win32.h"

namespace qx {

namespace {

// The trailing separator is kept, so "C:\\qx\\qx.exe" gives "C:\\qx\\". A path with no separator
// gives empty, and start_setup then refuses to start anything.
std::u16string folder_of(const std::u16string& path) {
  const size_t cut = path.find_last_of(u"\\/");
  return cut == std::u16string::npos ? std::u16string() : path.substr(0, cut + 1);
}

bool start_process(const std::u16string& program, const char* arguments) {
  if (program.empty()) return false;
  // The program path is quoted so that blanks in it survive. The arguments follow one blank,
  // converted to UTF-16, with null treated as empty.
  std::u16string line = u"\"" + program + u"\" " + internal_to_utf16(arguments ? arguments : "");
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // The command line is passed as a writable buffer because CreateProcessW may write to it.
  if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(line.data()), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &si, &pi)) {
    return false;
  }
  // Both handles are closed at once: the new process is started but never waited for.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

bool ends_with_exe(const std::string& s) {
  if (s.size() < 4) return false;
  std::string tail = s.substr(s.size() - 4);
  // Only ASCII letters are lowered, so "RUN.EXE" ends in ".exe". Strings shorter than four bytes
  // give false.
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return tail == ".exe";
}

}  // namespace

bool start_again(const char* arguments) {
  return start_process(os::module_path(), arguments);
}

bool start_setup(const char* arguments) {
  const std::u16string folder = folder_of(os::module_path());
  return !folder.empty() && start_process(folder + u"qxsetup.exe", arguments);
}

bool shell_open(const char* path) {
  const std::u16string wide = internal_to_utf16(path ? path : "");
  const auto result = reinterpret_cast<intptr_t>(ShellExecuteW(
      nullptr, L"open", reinterpret_cast<const wchar_t*>(wide.c_str()), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteW reports success with a value above 32 and failure with 32 or less.
  return result > 32;
}

bool open_link(Id kind, const char* text) {
  if (!text) return false;
  switch (kind) {
    case QXID("TEL"):
      // A TEL link is opened as a "TEL:" address through the system's open verb.
      return shell_open(("TEL:" + std::string(text)).c_str());
    case QXID("URL"):
    case QXID("EMAIL"):
      return shell_open(text);
    case QXID("FNAME"): {
      const std::string file(text);
      // A program file goes ahead only when the question returns 6. Any other answer ends here
      // with true, since the link counts as handled.
      if (ends_with_exe(file) &&
          ask_defaulting_to_no(
              "以下のプログラムファイルを実行しても良いですか？ウィルス等にご注意下さい\n  %cs\n  ", text) !=
              6) {
        return true;
      }
      Text* name = text_copy(text);
      const std::string extension = name ? path_extension(name) : "";
      text_release(name);
      // Files whose extension is not a non-text extension go to a new process of this program with
      // the quoted name. Only the rest go through the system's open verb.
      if (!is_non_text_extension(extension)) {
        Text* args = text_format("\"%cs\" %cs", text, "");
        const bool ok = args && start_again(text_contents(args));
        text_release(args);
        return ok;
      }
      return shell_open(text);
    }
    default:
      return false;
  }
}

void open_in_editor(const char* file, const char* extra) {
  // In single-document mode each file gets a new process started with "/new" and the EDMDI1 id.
  // Otherwise the file goes to run_in_instance.
  if (app_settings().single_document) {
    Text* args = text_format("/new @%id \"%cs\" %s", QXID("EDMDI1"), file ? file : "", extra ? extra : "");
    if (args) start_again(text_contents(args));
    text_release(args);
    return;
  }
  run_in_instance(file, extra, QXID("EDMDI1"));
}

bool administrator_allowed(bool ask) {
  if (!platform_facts().under_program_files) return true;
  const std::u16string from = resolve_path("qx://idtemp.sys");
  const std::u16string to = resolve_path("qx://idtemp~~.sys");
  // Write access is tested by renaming the file and renaming it back. When the first rename fails,
  // the second is not tried.
  const bool allowed = os::rename_file(from.c_str(), to.c_str()) && os::rename_file(to.c_str(), from.c_str());
  if (!allowed && ask) {
    show_message(
        "管理者権限が必要です。次の手順をおこなってください。\n一度QXを終了、QX起動のショートカットを右クリッ"
        "ク、「管理者として実行」を選択、再度このコマンドを実行。");
  }
  return allowed;
}

}  // namespace qx
