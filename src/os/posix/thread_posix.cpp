// Worker threads on Linux: pthreads; "below normal" lowers the thread's nice value.
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <new>

#include "os/thread.h"

namespace qx::os {
namespace {

struct Start {
  ThreadProc proc;
  void* arg;
  ThreadPriority priority;
};

void* trampoline(void* p) {
  Start s = *static_cast<Start*>(p);
  delete static_cast<Start*>(p);
  if (s.priority == ThreadPriority::kBelowNormal) {
    // Per-thread nice value on Linux; failure leaves the thread at normal priority.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 5);
  }
  s.proc(s.arg);
  return nullptr;
}

}  // namespace

bool start_thread(ThreadProc proc, void* arg, ThreadPriority priority) {
  if (!proc) return false;
  auto* s = new (std::nothrow) Start{proc, arg, priority};
  if (!s) return false;
  pthread_t t;
  if (pthread_create(&t, nullptr, trampoline, s) != 0) {
    delete s;
    return false;
  }
  pthread_detach(t);
  return true;
}

uint32_t current_thread_id() { return static_cast<uint32_t>(syscall(SYS_gettid)); }

void sleep_ms(uint32_t ms) {
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

}  // namespace qx::os
