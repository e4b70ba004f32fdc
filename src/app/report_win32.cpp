// Writing the message trace. The report is saved after every line, so that it survives the
// crash it may be meant to explain.
#include "app/report_win32.h"

#include "core/format.h"
#include "core/path.h"
#include "os/files.h"

namespace qx {

void trace_to_report(Text* report, const MSG& msg) {
  if (!report) return;
  wchar_t cls[64] = L"";
  if (msg.hwnd) GetClassNameW(msg.hwnd, cls, 64);
  text_to_end(report);
  text_print(report, "%ws m=%X w=%xp l=%xp\n", reinterpret_cast<const char16_t*>(cls), msg.message,
             msg.wParam, msg.lParam);
  const std::u16string path = resolve_path(report->file_name);
  if (!path.empty()) os::write_whole_file(path.c_str(), text_contents(report), text_length(report));
}

}  // namespace qx
