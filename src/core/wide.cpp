// Decoding the internal encoding to UTF-16 with the code page 932 table of the os layer.
#include "core/wide.h"

#include <cstring>

#include "core/text.h"
#include "os/cp932.h"

namespace qx {

// With n below 0 the length comes from strlen, so conversion stops at the first NUL; otherwise
// embedded NULs are converted like any other byte.
std::u16string internal_to_utf16(const char* s, intptr_t n) {
  std::u16string out;
  if (!s) return out;
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  const auto* end = p + (n < 0 ? static_cast<intptr_t>(std::strlen(s)) : n);
  const char16_t* table = os::cp932_decode_table();
  while (p < end) {
    const unsigned b = *p;
    char16_t unit = os::kNoUnit;
    int len = 1;
    // An extension unit needs three bytes left and both followers at 0x40 or above. For example,
    // followers 0x41 and 0x42 give 1*188 + 2 = 190, plus 0x8000 when the lead is 0xA0.
    if ((char_class(b) & kClassExtLead) && end - p >= 3 && p[1] >= 0x40 && p[2] >= 0x40) {
      unit = static_cast<char16_t>((b == 0xA0 ? 0x8000u : 0u) + (p[1] - 0x40u) * 188u + (p[2] - 0x40u));
      len = 3;
    } else if ((char_class(b) & kClassLead) && end - p >= 2 && (char_class(p[1]) & kClassTrail)) {
      // The index of a pair is lead << 8 | trail, the key form the decode table uses.
      unit = table[b << 8 | p[1]];
      len = 2;
    } else {
      // A byte not taken as part of a pair is looked up alone; a lone lead byte has no single-byte
      // entry, so it gives U+FFFD and the next byte is read afresh.
      unit = table[b];
    }
    out += unit == os::kNoUnit ? u'\xFFFD' : unit;
    p += len;
  }
  return out;
}

std::string utf16_to_internal(const std::u16string& s) {
  std::string out;
  // Goes through a temporary text so the bytes match text_append_wide; the result is empty when
  // the text cannot be made.
  Text* t = text_new();
  if (t) {
    text_append_wide(t, s.c_str(), static_cast<intptr_t>(s.size()));
    out.assign(text_contents(t), static_cast<size_t>(text_length(t)));
  }
  text_release(t);
  return out;
}

}  // namespace qx
