// Making and writing record ids. A fresh id is unique in practice: the local time to the
// second, a process-wide counter, the thread, the tick count and a constant of the process.
#include "core/record_id.h"

#include <atomic>

#include "core/format.h"
#include "os/thread.h"
#include "os/ticks.h"

namespace qx {

RecordId record_id_new() {
  static std::atomic<uint32_t> counter{0};
  // Made once per process; the foreground window makes two processes started in the same
  // millisecond differ.
  static const uint32_t process_word = os::tick_count_ms() ^ static_cast<uint32_t>(os::foreground_window());
  const os::SystemTime t = os::local_now();
  const auto u = [](int v) { return static_cast<uint32_t>(v); };
  RecordId id;
  id.w[0] = (u(t.year) * 10000 + u(t.month) * 744 + u(t.day) * 24 + u(t.hour) - 768) * 100 + u(t.minute);
  id.w[1] = u(t.second) * 10000000 + (counter.fetch_add(1) + 1) + (os::current_thread_id() << 16);
  id.w[2] = os::tick_count_ms();
  id.w[3] = process_word;
  return id;
}

RecordId config_record_id(Id name) {
  return RecordId{{0, 0, kConfigWord, name}};
}

bool is_config_record_id(const RecordId& id) {
  return id.w[0] == 0 && id.w[1] == 0 && id.w[2] == kConfigWord;
}

intptr_t record_id_print(Text* text, const RecordId& id) {
  return text_print(text, "%m", static_cast<const uint32_t*>(id.w));
}

}  // namespace qx
