// Threads and locks: a recursive critical section and worker threads with a priority.
#pragma once

#include <cstdint>
#include <mutex>

namespace qx::os {

// A lock that the owning thread may enter again (as a Windows critical section).
class CriticalSection {
 public:
  void enter() { m_.lock(); }
  bool try_enter() { return m_.try_lock(); }
  void leave() { m_.unlock(); }

 private:
  std::recursive_mutex m_;
};

// Holds a critical section for one scope; a null section is no lock at all.
class Guard {
 public:
  explicit Guard(CriticalSection* cs) : cs_(cs) {
    if (cs_) cs_->enter();
  }
  ~Guard() {
    if (cs_) cs_->leave();
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  CriticalSection* cs_;
};

enum class ThreadPriority { kNormal, kBelowNormal };

using ThreadProc = void (*)(void* arg);

// Starts a detached worker thread running proc(arg). Returns false when it cannot be started.
bool start_thread(ThreadProc proc, void* arg, ThreadPriority priority = ThreadPriority::kNormal);

// An identifier of the calling thread, stable while it lives.
uint32_t current_thread_id();

// Suspends the calling thread.
void sleep_ms(uint32_t ms);

}  // namespace qx::os
