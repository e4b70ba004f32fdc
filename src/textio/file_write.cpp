// Safe file writing: temporary file beside the target, then one replacing move. Writing the
// target in place (truncate, then write) would lose the old content when the disk fills up or
// the program stops half way.
#include "textio/file_write.h"

#include <atomic>
#include <string>

#include "os/temp.h"

namespace qx {
namespace {

std::atomic<WriteFault> g_fault{nullptr};

// The folder of a path with its separator, where the temporary file must be made so that the
// final move stays within one file system.
std::u16string folder_of(const char16_t* path) {
  const std::u16string p(path);
  const size_t sep = p.find_last_of(u"/\\");
  return sep == std::u16string::npos ? std::u16string(u".") : p.substr(0, sep + 1);
}

}  // namespace

void set_write_fault(WriteFault fault) {
  g_fault.store(fault);
}

bool write_bytes(os::FileHandle file, const void* data, intptr_t n) {
  if (const WriteFault fault = g_fault.load(); fault && !fault(n)) return false;
  return os::write_file(file, data, n);
}

bool write_file_safely(const char16_t* path, const std::function<bool(os::FileHandle)>& write) {
  if (!path || !*path) return false;
  const std::u16string tmp = os::create_temp_file(folder_of(path), u"txo");
  if (tmp.empty()) return false;
  const os::FileHandle f = os::open_file(tmp.c_str(), os::FileMode::kCreate, os::FileShare::kExclusive);
  bool ok = f != os::kNoFile && write(f) && os::flush_file(f);
  os::close_file(f);
  ok = ok && os::replace_file(tmp.c_str(), path);
  if (!ok) os::delete_file(tmp.c_str());
  return ok;
}

}  // namespace qx
