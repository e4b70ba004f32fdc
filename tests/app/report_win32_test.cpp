// The message trace: with the trace on, every message a loop takes, the main timer window's
// timers included, adds a line to the report, and the report file follows at once.
#include "app/report_win32.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"
#include "ui/loop_win32.h"
#include "ui/main_timer_win32.h"

namespace qx {
namespace {

Text* g_report = nullptr;
void sink(const MSG& msg) {
  trace_to_report(g_report, msg);
}
void CALLBACK stop(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostQuitMessage(0);
}

TEST(Report, TracesEveryMessageTaken) {
  const std::u16string file = os::temp_folder() + u"qx-report-test.txt";
  os::delete_file(file.c_str());
  g_report = text_new();
  const std::string name = utf16_to_internal(file);
  g_report->file_name = static_cast<char*>(std::malloc(name.size() + 1));
  std::memcpy(g_report->file_name, name.c_str(), name.size() + 1);

  ASSERT_NE(create_main_timer_window(), nullptr);
  loop_settings().trace = true;
  set_trace_sink(sink);
  PostMessageW(main_timer_window(), WM_APP + 5, 0x12, 0x34);
  // A thread timer ends the loop after the main timer window's standing timers have fired.
  SetTimer(nullptr, 0, 1300, stop);
  MSG msg;
  while (fetch_message(&msg)) DispatchMessageW(&msg);
  loop_settings().trace = false;

  const std::string report(text_contents(g_report), static_cast<size_t>(text_length(g_report)));
  EXPECT_NE(report.find("TXMAINTIMER m=8005 w=12 l=34\r\n"), std::string::npos);
  EXPECT_NE(report.find("TXMAINTIMER m=113 w=63 l=0\r\n"), std::string::npos) << "timer 99 is missing";
  std::string saved;
  ASSERT_TRUE(os::read_whole_file(file.c_str(), &saved));
  EXPECT_EQ(saved, report);
  text_release(g_report);
  os::delete_file(file.c_str());
  destroy_main_timer_window();
}

}  // namespace
}  // namespace qx
