// The non-text extension list. Settings are read at most once a minute: the build asks for
// every file it adds, and the list is small enough to search as it stands.
#include "package/non_text_extensions.h"

#include "os/thread.h"
#include "os/ticks.h"

namespace qx {
namespace {

// The list is rebuilt once this many milliseconds have passed since its last build.
constexpr uint32_t kRebuildMs = 60000;

// One instance is shared by all callers, and each read or write holds lock. When built is false,
// the next question rebuilds the list.
struct Cache {
  os::CriticalSection lock;
  NonTextSettingsSource source = nullptr;
  std::string list;
  uint32_t built_at = 0;
  bool built = false;
};

Cache& cache() {
  static Cache c;
  return c;
}

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// The caller keeps pos + extension.size() within list. Letters match in either case, and the match
// must end at the list's end, a blank or ';', so ".ph" does not match ".php".
bool occurs_at(std::string_view list, size_t pos, std::string_view extension) {
  for (size_t i = 0; i < extension.size(); ++i) {
    if (lower(list[pos + i]) != lower(extension[i])) return false;
  }
  const size_t after = pos + extension.size();
  return after == list.size() || list[after] == ' ' || list[after] == ';';
}

}  // namespace

void set_non_text_settings_source(NonTextSettingsSource source) {
  Cache& c = cache();
  os::Guard guard(&c.lock);
  c.source = source;
  c.built = false;
}

bool is_non_text_extension(std::string_view extension, uint32_t now_ms) {
  if (extension.empty()) return false;
  Cache& c = cache();
  os::Guard guard(&c.lock);
  // The subtraction is unsigned, so a wrapped tick count still gives the elapsed time. For
  // example, built_at 0xFFFFFF00 and now_ms 0x100 give 512.
  if (!c.built || now_ms - c.built_at >= kRebuildMs) {
    const NonTextSettings settings = c.source ? c.source() : NonTextSettings{};
    c.list = settings.configuration == kProgramConfiguration ? ".exe .ph" : ".bmp .jpg .jpeg .png";
    if (!settings.user_extensions.empty()) c.list += " " + settings.user_extensions;
    c.built_at = now_ms;
    c.built = true;
  }
  const std::string_view list = c.list;
  // Every start position is tried, not only the starts of words.
  for (size_t pos = 0; pos + extension.size() <= list.size(); ++pos) {
    if (occurs_at(list, pos, extension)) return true;
  }
  return false;
}

bool is_non_text_extension(std::string_view extension) {
  return is_non_text_extension(extension, os::tick_count_ms());
}

}  // namespace qx
