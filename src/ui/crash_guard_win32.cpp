// The crash guard. The compiler offers no structured exception frames here, so a vectored
// handler catches the fault, takes its report, and resumes the thread in a small routine that
// jumps back to where the guard began; the chain of system exception frames is then restored to
// what it was at that point.
#include "ui/crash_guard_win32.h"

#include <cstring>

namespace qx {

namespace {

struct Guard {
  void* jump[5];  // __builtin_setjmp's buffer
  EXCEPTION_REGISTRATION_RECORD* seh = nullptr;
  CrashInfo info;
  int depth = 0;
};

constexpr int kMaxGuards = 64;
Guard* g_guards[kMaxGuards];
int g_depth = 0;
DWORD g_thread = 0;
CrashHandler g_handler = nullptr;
bool g_enabled = true;
// The resume routine runs here: the faulting stack may be the one that overflowed.
alignas(16) unsigned char g_resume_stack[16 * 1024];

// The thread's information block (the system's inline for this warns in these headers).
NT_TIB* thread_block() {
  NT_TIB* tib;
  __asm__ volatile("movl %%fs:0x18, %0" : "=r"(tib));
  return tib;
}

bool in_own_image(const void* address) {
  const auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto* p = static_cast<const unsigned char*>(address);
  return p >= base && p < base + nt->OptionalHeader.SizeOfImage;
}

void copy_stack(const CONTEXT* ctx, CrashInfo* info) {
  const NT_TIB* tib = thread_block();
  const uintptr_t from = ctx->Esp;
  const uintptr_t top = reinterpret_cast<uintptr_t>(tib->StackBase);
  if (from >= top || from < reinterpret_cast<uintptr_t>(tib->StackLimit)) return;
  const size_t n = top - from < sizeof info->stack ? top - from : sizeof info->stack;
  std::memcpy(info->stack, reinterpret_cast<const void*>(from), n);
}

[[noreturn]] __attribute__((noinline)) void resume_at_guard() {
  __builtin_longjmp(g_guards[g_depth - 1]->jump, 1);
}

LONG CALLBACK on_exception(EXCEPTION_POINTERS* ep) {
  const EXCEPTION_RECORD* rec = ep->ExceptionRecord;
  // Warnings, breakpoints and debugger messages are not faults; faults of the system's own code
  // are its business (it guards its probes of memory itself).
  if (g_depth == 0 || GetCurrentThreadId() != g_thread || rec->ExceptionCode < 0xC0000000u ||
      !in_own_image(rec->ExceptionAddress)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  Guard* g = g_guards[g_depth - 1];
  g->info = CrashInfo{};
  g->info.code = rec->ExceptionCode;
  g->info.flags = rec->ExceptionFlags;
  g->info.address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(rec->ExceptionAddress));
  copy_stack(ep->ContextRecord, &g->info);
  ep->ContextRecord->Eip = static_cast<DWORD>(reinterpret_cast<uintptr_t>(&resume_at_guard));
  ep->ContextRecord->Esp =
      static_cast<DWORD>(reinterpret_cast<uintptr_t>(g_resume_stack + sizeof g_resume_stack - 16));
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void set_crash_handler(CrashHandler handler) {
  g_handler = handler;
}
CrashHandler crash_handler() {
  return g_handler;
}
void set_crash_guard_enabled(bool enabled) {
  g_enabled = enabled;
}
bool crash_guard_enabled() {
  return g_enabled;
}

bool run_guarded(LRESULT (*fn)(void*), void* arg, LRESULT* result, CrashInfo* info) {
  static const bool installed = AddVectoredExceptionHandler(1, on_exception) != nullptr;
  if (!installed || g_depth >= kMaxGuards || (g_depth > 0 && GetCurrentThreadId() != g_thread)) {
    *result = fn(arg);
    return true;
  }
  Guard g;
  g.seh = thread_block()->ExceptionList;
  g.depth = g_depth;
  g_thread = GetCurrentThreadId();
  g_guards[g_depth++] = &g;
  if (__builtin_setjmp(g.jump) == 0) {
    *result = fn(arg);
    g_depth = g.depth;
    return true;
  }
  // Back from a fault: guards opened inside are gone with their frames.
  thread_block()->ExceptionList = g.seh;
  g_depth = g.depth;
  *info = g.info;
  return false;
}

}  // namespace qx
