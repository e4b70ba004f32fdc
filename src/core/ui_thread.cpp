// The registered user-interface thread, by the operating system's thread id.
#include "core/ui_thread.h"

#include <atomic>
#include <cstdint>

#include "os/thread.h"

namespace qx {
namespace {

// 0: none registered (no thread has id 0 on either system).
std::atomic<uint32_t> ui_thread_id{0};

}  // namespace

void register_ui_thread() {
  ui_thread_id.store(os::current_thread_id(), std::memory_order_release);
}

bool is_ui_thread() {
  const uint32_t id = ui_thread_id.load(std::memory_order_acquire);
  return id != 0 && id == os::current_thread_id();
}

}  // namespace qx
