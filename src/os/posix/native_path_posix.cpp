// UTF-16 <-> UTF-8 for file names on POSIX. Unpaired surrogates and invalid UTF-8 become U+FFFD.
#include "os/posix/native_path_posix.h"

namespace qx::os::posix {

// Pairs a high surrogate with a following low one: D83D DE00 gives 0x1F600, written as F0 9F 98
// 80. A null path gives an empty string, which the callers take as failure.
std::string to_native(const char16_t* path) {
  std::string out;
  if (!path) return out;
  for (const char16_t* p = path; *p; ++p) {
    uint32_t c = *p;
    // On the last unit p[1] is the terminating 0, which fails the low-surrogate test.
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // The backslash swap happens after decoding, so only U+005C itself becomes '/'.
    if (c == '\\') c = '/';
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A bad lead byte, a short or overlong sequence, a surrogate or a value past 0x10FFFF gives U+FFFD
// and resumes at the next byte, so C0 AF gives two U+FFFD.
std::u16string from_native(const char* name) {
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(name);
  while (p && *p) {
    uint32_t c = *p;
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // 0x3F >> extra keeps the payload bits of the lead byte: 5 for two bytes, 4 for three, 3 for
    // four.
    if (extra > 0) c &= 0x3F >> extra;
    int k = 1;
    for (; extra > 0 && k <= extra && (p[k] & 0xC0) == 0x80; ++k) c = c << 6 | (p[k] & 0x3F);
    const bool overlong =
        (extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
    if (extra < 0 || k <= extra || overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += u'\xFFFD';
      p += 1;
      continue;
    }
    p += k;
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

}  // namespace qx::os::posix
