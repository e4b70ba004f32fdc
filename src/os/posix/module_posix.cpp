// The running program's path on Linux, from /proc/self/exe.
#include <unistd.h>

#include <climits>

#include "os/module.h"
#include "os/posix/native_path_posix.h"

namespace qx::os {

std::u16string module_path() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return posix::from_native(buf);
}

}  // namespace qx::os
