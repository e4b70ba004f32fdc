// The clocks on Windows: GetSystemTime / GetLocalTime, the system time as a file time, the
// tick count, and the foreground window.
#include <windows.h>

#include "os/ticks.h"

namespace qx::os {
namespace {

SystemTime from(const SYSTEMTIME& s) {
  return SystemTime{s.wYear, s.wMonth, s.wDay, s.wHour, s.wMinute, s.wSecond, s.wMilliseconds};
}

}  // namespace

SystemTime utc_now() {
  SYSTEMTIME s;
  GetSystemTime(&s);
  return from(s);
}

SystemTime local_now() {
  SYSTEMTIME s;
  GetLocalTime(&s);
  return from(s);
}

uint64_t file_time_now() {
  FILETIME f;
  GetSystemTimeAsFileTime(&f);
  return (static_cast<uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
}

uint32_t tick_count_ms() {
  return GetTickCount();
}

uintptr_t foreground_window() {
  return reinterpret_cast<uintptr_t>(GetForegroundWindow());
}

}  // namespace qx::os
