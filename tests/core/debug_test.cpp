// The debug output: the user-interface thread writes the debug log directly, other threads go
// through the pending log until a flush; the refresh hook and the show request.
#include "core/debug.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/ui_thread.h"

namespace qx {
namespace {

std::string content(Text* t) {
  return t ? std::string(text_contents(t), static_cast<size_t>(text_length(t))) : "<null>";
}

// Each test runs on a thread registered as the user-interface thread, and the hook counts
// refreshes and show requests so the tests can tell when the log was refreshed.
class Debug : public ::testing::Test {
 protected:
  void SetUp() override {
    register_ui_thread();
    refreshes = shows = 0;
    // The bool is added as 0 or 1, so shows counts only the refreshes that asked for the log to be
    // shown.
    set_debug_refresh_hook([](bool show) {
      ++refreshes;
      shows += show;
    });
  }
  // The hook is removed before the log is closed, so closing cannot bump the counters, and the
  // next test starts with an empty log.
  void TearDown() override {
    set_debug_refresh_hook(nullptr);
    debug_log_close();
  }
  // Joining before returning makes the worker's calls finish on a thread other than the registered
  // one before the test goes on.
  static void on_worker(void (*work)()) { std::thread(work).join(); }

  // Static, because the hook lambda captures nothing and can reach only these.
  static inline int refreshes = 0, shows = 0;
};

TEST_F(Debug, UserInterfaceThreadWritesTheLogDirectlyWithoutMarkingIt) {
  Text* log = debug_log();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->initial_size, 1024);
  EXPECT_EQ(log->growth_step, 8192);
  // A direct write must neither count as a change nor set the modified flags, which the next
  // asserts check.
  const uint32_t changes = log->change_count;
  debug_print("line %d\n", 1);
  const FormatArg shown[] = {"shown"};
  // The true argument is the show request, so one of the two refreshes reports show.
  debug_vprint("%s\n", FormatArgs{shown, 1}, true);
  EXPECT_EQ(content(log), "line 1\r\nshown\r\n");
  EXPECT_EQ(log->change_count, changes);
  EXPECT_EQ(log->flags & (kTextModified | kTextSuppressChange), 0u);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(shows, 1);
}

TEST_F(Debug, OtherThreadsWaitInThePendingLogUntilFlushed) {
  debug_print("first\n");
  on_worker([] {
    debug_print("from %s\n", "worker");
    EXPECT_EQ(debug_log(), nullptr);           // not theirs to touch
    EXPECT_EQ(debug_queue(QXID("FLUSH")), 0);  // nor to flush
  });
  EXPECT_EQ(content(debug_log()), "first\r\n");
  EXPECT_EQ(refreshes, 1);
  // FLUSH returns the bytes moved: "from worker\r\n" is 11 + 2 = 13.
  EXPECT_EQ(debug_queue(QXID("FLUSH")), 13);
  EXPECT_EQ(content(debug_log()), "first\r\nfrom worker\r\n");
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(debug_queue(QXID("FLUSH")), 0);  // nothing pending: no refresh
  EXPECT_EQ(refreshes, 2);
}

TEST_F(Debug, ShowRequestFromAnotherThreadIsKeptUntilTheFlush) {
  // A show request from a worker is only recorded; the hook sees it on the flush from the
  // user-interface thread.
  on_worker([] { debug_vprint("x\n", FormatArgs{}, true); });
  EXPECT_EQ(shows, 0);
  debug_queue(QXID("FLUSH"));
  EXPECT_EQ(shows, 1);
}

TEST_F(Debug, AddAndDeleteOperateOnThePendingLog) {
  Text* t = text_copy("added\r\n");
  // ADD appends the text to the pending log and returns its length, 7; the caller keeps the text
  // and releases it at the end.
  EXPECT_EQ(debug_queue(QXID("ADD"), t), 7);
  EXPECT_EQ(debug_queue(QXID("ADD"), t), 7);
  EXPECT_EQ(debug_queue(QXID("ADD")), 0);
  // DELETE discards both pending copies, 2 * 7 = 14 bytes, so the following FLUSH finds nothing to
  // move.
  EXPECT_EQ(debug_queue(QXID("DELETE")), 14);
  EXPECT_EQ(debug_queue(QXID("FLUSH")), 0);
  // An unknown command returns 0 and leaves the log untouched.
  EXPECT_EQ(debug_queue(QXID("OTHER"), t), 0);
  EXPECT_EQ(content(debug_log()), "");
  text_release(t);
}

TEST_F(Debug, ManyThreadsLoseNoLine) {
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w) {
    workers.emplace_back([w] {
      for (int i = 0; i < 500; ++i) debug_print("%d:%03d\n", w, i);
    });
  }
  for (int i = 0; i < 20; ++i) debug_queue(QXID("FLUSH"));  // flushes race the writers
  for (auto& w : workers) w.join();
  // This last flush, after every writer has joined, moves whatever the racing flushes left
  // pending.
  debug_queue(QXID("FLUSH"));
  const std::string log = content(debug_log());
  // Each line "w:iii" plus CR LF is 7 bytes, and 4 threads write 500 lines each, so any lost or
  // doubled line changes this size.
  EXPECT_EQ(log.size(), 4u * 500u * 7u);
  for (int w = 0; w < 4; ++w) EXPECT_NE(log.find(std::to_string(w) + ":499\r\n"), std::string::npos);
}

TEST_F(Debug, InvalidTextHandleMessage) {
  int not_a_text = 0;
  debug_invalid_text_handle(&not_a_text);
  char hex[40];
  // The handle's address is printed as at least 8 uppercase hexadecimal digits inside the
  // parentheses.
  std::snprintf(hex, sizeof hex, "%08llX",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&not_a_text)));
  EXPECT_EQ(content(debug_log()), std::string("無効なtextハンドル(") + hex + ")\r\n");
}

}  // namespace
}  // namespace qx
