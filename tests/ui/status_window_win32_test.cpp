// The status window fed from other threads: lines printed by a worker wait in the pending text
// and reach the log and the window in the order printed, moved by the main timer window.
#include "ui/status_window_win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

#include "core/format.h"
#include "core/status.h"
#include "core/ui_thread.h"
#include "gui_driver_win32.h"
#include "os/thread.h"
#include "ui/frame_win32.h"
#include "ui/main_timer_win32.h"
#include "ui/toolkit_win32.h"

namespace qx {
namespace {

using testing::pump_until;

constexpr int kLines = 300;

std::string log_text() {
  return std::string(text_contents(status_log()), static_cast<size_t>(text_length(status_log())));
}

std::atomic<bool> g_worker_done{false};

void worker(void*) {
  for (int i = 0; i < kLines; ++i) status_print("worker line %d\n", i);
  g_worker_done.store(true);
}

TEST(StatusWindow, WorkerLinesArriveInOrder) {
  register_ui_thread();
  ASSERT_NE(create_main_timer_window(), nullptr);
  install_status_window();
  status_window_command(QXID("STATW1"));
  HWND window = status_window();
  ASSERT_NE(window, nullptr) << "no status window: is there a display?";
  EXPECT_TRUE(IsWindowVisible(window));

  const size_t before = log_text().size();
  ASSERT_TRUE(os::start_thread(worker, nullptr));
  ASSERT_TRUE(pump_until([] { return g_worker_done.load(); }));
  // Nothing of the worker's is in the log until the user-interface thread moves it.
  ASSERT_TRUE(pump_until([&] { return log_text().find("worker line 299\r\n") != std::string::npos; }))
      << "the main timer never flushed the pending lines";

  const std::string added = log_text().substr(before);
  size_t at = 0;
  for (int i = 0; i < kLines; ++i) {
    char line[32];
    format_to_buffer(line, "worker line %d\r\n", i);
    ASSERT_EQ(added.compare(at, std::strlen(line), line), 0) << "line " << i << " out of place";
    at += std::strlen(line);
  }
  EXPECT_EQ(at, added.size());

  // The window shows the log and has followed it to its end.
  HWND view = frame_part(window, kChildMain);
  ASSERT_TRUE(pump_until([&] { return view_content_size(view).cy > kLines * line_height(); }))
      << "the status window was not refreshed";
  EXPECT_EQ(view_text(view), status_log());
  SCROLLINFO si{sizeof si, SIF_POS | SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  GetScrollInfo(view, SB_VERT, &si);
  EXPECT_GE(si.nPos + static_cast<int>(si.nPage), si.nMax) << "the view does not show the last line";

  // STATW closes it again.
  status_window_command(QXID("STATW"));
  EXPECT_EQ(status_window(), nullptr);
}

TEST(StatusWindow, ANoticeBringsTheWindowIntoView) {
  register_ui_thread();
  ASSERT_NE(create_main_timer_window(), nullptr);
  install_status_window();
  ASSERT_EQ(status_window(), nullptr);
  print_notice("お知らせ\n");
  ASSERT_TRUE(pump_until([] { return status_window() != nullptr; }));
  EXPECT_NE(log_text().find("お知らせ\r\n"), std::string::npos);
  release_status_window();
  EXPECT_EQ(status_window(), nullptr);
}

}  // namespace
}  // namespace qx
