// The message seam: one process-wide handler; without one, the default button answers, so that
// nothing ever waits for a person who is not there.
#include "core/ask.h"

#include <atomic>
#include <cstring>

#include "os/debug_sink.h"

namespace qx {
namespace {

struct Handler {
  AskHandler fn;
  void* context;
};
std::atomic<Handler*> g_handler{nullptr};
Handler g_slots[2];
std::atomic<int> g_slot{0};

}  // namespace

int ask_default_answer(uint32_t flags) {
  if ((flags & 0xFF) == 0) return kAskOk;
  return (flags & kAskNoIsDefault) ? kAskNo : kAskOk;
}

void set_ask_handler(AskHandler handler, void* context) {
  if (!handler) {
    g_handler.store(nullptr);
    return;
  }
  // Two slots, alternated, so that a reader on another thread never sees a half-written pair.
  const int slot = g_slot.fetch_xor(1) ^ 1;
  g_slots[slot] = Handler{handler, context};
  g_handler.store(&g_slots[slot]);
}

int ask_user(uint32_t flags, const char* message) {
  if (const Handler* h = g_handler.load()) return h->fn(flags, message ? message : "", h->context);
  if (message) {
    os::debug_sink_write(message, std::strlen(message));
    os::debug_sink_write("\n", 1);
  }
  return ask_default_answer(flags);
}

}  // namespace qx
