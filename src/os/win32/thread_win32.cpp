// Worker threads on Windows: CreateThread with a priority.
#include <windows.h>

#include <new>

#include "os/thread.h"

namespace qx::os {
namespace {

// Carries proc and arg to the new thread on the heap, because start_thread may return before the
// thread reads them.
struct Start {
  ThreadProc proc;
  void* arg;
};

// Copies and frees the block before calling proc, so it is freed even when proc never returns.
DWORD WINAPI trampoline(LPVOID p) {
  Start s = *static_cast<Start*>(p);
  delete static_cast<Start*>(p);
  s.proc(s.arg);
  return 0;
}

}  // namespace

bool start_thread(ThreadProc proc, void* arg, ThreadPriority priority) {
  if (!proc) return false;
  auto* s = new (std::nothrow) Start{proc, arg};
  if (!s) return false;
  // Created suspended so the priority is set before any of proc runs. The handle is closed
  // afterwards because the thread is detached.
  HANDLE h = CreateThread(nullptr, 0, trampoline, s, CREATE_SUSPENDED, nullptr);
  if (!h) {
    delete s;
    return false;
  }
  if (priority == ThreadPriority::kBelowNormal) SetThreadPriority(h, THREAD_PRIORITY_BELOW_NORMAL);
  ResumeThread(h);
  CloseHandle(h);
  return true;
}

uint32_t current_thread_id() { return GetCurrentThreadId(); }

void sleep_ms(uint32_t ms) { Sleep(ms); }

}  // namespace qx::os
