// The platform facts and the rules that derive them.
#include "app/platform_facts.h"

#include <cstring>

#include "core/text.h"

namespace qx {

PlatformFacts& platform_facts() {
  static PlatformFacts facts;
  return facts;
}

void apply_version(PlatformFacts* f, unsigned major, unsigned minor, bool meiryo_probe) {
  f->nt6 = major >= 6;
  // For example, 6.1 and 10.0 set the flag, but 7.0 does not, since for majors 6 to 9 only the
  // minor decides.
  f->nt61 = (major >= 6 && major <= 9 && minor >= 1) || major >= 10;
  f->nt63 = (major >= 6 && major <= 9 && minor >= 3) || major >= 10;
  // On 6.0 only the probe decides; from 6.1 on the probe is ignored.
  f->meiryo_default = f->nt61 || (major == 6 && minor == 0 && meiryo_probe);
}

bool path_under_folder(const char* path, const char* folder) {
  if (!path || !folder || !*folder) return false;
  const size_t n = std::strlen(folder);
  // A path equal to the folder is not inside it.
  if (std::strlen(path) <= n) return false;
  auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
  for (size_t i = 0; i < n;) {
    const int len = text_char_len(folder + i);
    if (len == 1) {
      if (upper(static_cast<unsigned char>(path[i])) != upper(static_cast<unsigned char>(folder[i])))
        return false;
    } else if (std::memcmp(path + i, folder + i, static_cast<size_t>(len)) != 0) {
      return false;
    }
    i += static_cast<size_t>(len);
  }
  // For example, folder "C:\Prog" fails for "C:\Program" (path[7] is 'r') but holds for
  // "C:\Prog\x".
  const char last = folder[n - 1];
  return last == '\\' || last == '/' || path[n] == '\\' || path[n] == '/';
}

}  // namespace qx
