// Code page 932 through glibc iconv ("CP932"), one character at a time.
#include <iconv.h>

#include <cstring>
#include <mutex>

#include "os/cp932.h"

namespace qx::os {
namespace {

// iconv descriptors keep state; each direction is used under its own lock.
struct Converter {
  iconv_t cd;
  std::mutex lock;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
  // Converts in → out; returns the bytes written, or -1 on any failure.
  long run(const char* in, size_t n, char* out, size_t cap) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return -1;
    std::lock_guard<std::mutex> g(lock);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    char* dst = out;
    size_t left = n, room = cap;
    if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return -1;
    return static_cast<long>(cap - room);
  }
};

Converter& decoder() {
  static Converter c("UTF-16LE", "CP932");
  return c;
}
Converter& encoder() {
  static Converter c("CP932", "UTF-16LE");
  return c;
}

}  // namespace

char16_t cp932_platform_decode(uint16_t code) {
  const char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  unsigned char out[8];
  const long n = decoder().run(in, 2, reinterpret_cast<char*>(out), sizeof out);
  if (n != 2) return kNoUnit;
  return static_cast<char16_t>(out[0] | out[1] << 8);
}

uint16_t cp932_platform_encode(char16_t unit) {
  const char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  unsigned char out[8];
  const long n = encoder().run(in, 2, reinterpret_cast<char*>(out), sizeof out);
  if (n != 1 && n != 2) return 0;
  // iconv also takes one-way substitutes (U+00A5 → 0x5C); only codes that decode back to the
  // same unit count, as with the Windows converter told to use no best fit.
  unsigned char back[8];
  if (decoder().run(reinterpret_cast<const char*>(out), static_cast<size_t>(n), reinterpret_cast<char*>(back),
                    sizeof back) != 2 ||
      static_cast<char16_t>(back[0] | back[1] << 8) != unit) {
    return 0;
  }
  return n == 1 ? out[0] : static_cast<uint16_t>(out[0] << 8 | out[1]);
}

}  // namespace qx::os
