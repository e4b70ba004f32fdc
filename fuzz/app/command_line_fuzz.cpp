// Hostile command lines: the parser must not read past the line, every line it writes must read
// back as a command, and no file or string field may carry a line break or TAB of its own.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/command_line.h"
#include "app/command_list.h"

namespace {

// Every file exists whose path has an even length, so that rejoining is exercised.
bool even_exists(const char* path, void*) {
  return std::strlen(path) % 2 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string line(reinterpret_cast<const char*>(data + 1), size - 1);  // stops at a NUL
  qx::CommandLineEnv env;
  env.file_exists = even_exists;
  env.scroll_to_jump = data[0] & 1;
  const qx::ParsedCommandLine parsed =
      qx::parse_command_line(line.c_str(), data[0] >> 4, data[0] & 0x0F, env);
  if (!parsed.list) return 0;
  const char* s = qx::text_contents(parsed.list);
  while (*s) {
    const char* lf = std::strchr(s, '\n');
    if (!lf || lf == s || lf[-1] != '\r') std::abort();  // every line ends with CR LF
    qx::Command c;
    if (!qx::read_command(s, lf - 1 - s, &c)) std::abort();
    s = lf + 1;
  }
  qx::text_release(parsed.list);
  return 0;
}
