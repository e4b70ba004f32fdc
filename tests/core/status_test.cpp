// The status log: lines from the user-interface thread arrive at once; lines from other threads
// wait in the pending text until a flush, and the listener sees each piece as it arrives.
#include "core/status.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "core/ui_thread.h"
#include "os/thread.h"

namespace qx {
namespace {

std::string log_text() {
  return std::string(text_contents(status_log()), text_length(status_log()));
}

std::string g_heard;
void hear(const char* bytes, size_t length, void*) {
  g_heard.append(bytes, length);
}

struct Worker {
  int n;
  std::atomic<bool> done{false};
};
void print_from_worker(void* arg) {
  auto* w = static_cast<Worker*>(arg);
  for (int i = 0; i < w->n; ++i) status_print("worker %d\n", i);
  w->done.store(true);
}

TEST(StatusLog, OtherThreadsWaitForTheFlush) {
  register_ui_thread();
  status_release();
  g_heard.clear();
  set_status_listener(hear, nullptr);

  status_print("add %cs ", "c:\\_text\\qxw2.txt\tignored");
  status_print("(%d) ", 42);
  EXPECT_EQ(log_text(), "add c:\\_text\\qxw2.txt (42) ");

  Worker worker;
  worker.n = 3;
  ASSERT_TRUE(os::start_thread(print_from_worker, &worker));
  while (!worker.done.load()) os::sleep_ms(1);
  EXPECT_EQ(log_text(), "add c:\\_text\\qxw2.txt (42) ");  // still pending
  status_flush();
  EXPECT_EQ(log_text(), "add c:\\_text\\qxw2.txt (42) worker 0\r\nworker 1\r\nworker 2\r\n");
  EXPECT_EQ(g_heard, log_text());
  status_flush();  // nothing more to move
  EXPECT_EQ(g_heard, log_text());

  set_status_listener(nullptr, nullptr);
  status_release();
}

}  // namespace
}  // namespace qx
