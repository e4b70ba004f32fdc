// UTF-16 into the internal encoding: a unit that code page 932 holds becomes its 1 or 2 bytes,
// any other unit (surrogates included) a 3-byte extension unit.
#include "core/text_internal.h"
#include "os/cp932.h"
#include "os/thread.h"

namespace qx {
using namespace text_impl;

namespace {

// Writes the internal encoding of one UTF-16 unit to out (when not null); returns its length.
int encode_unit(char16_t u, const uint16_t* cp932, char* out) {
  const uint16_t code = cp932[u];
  if (u == 0 || (code != 0 && code < 0x100)) {
    if (out) out[0] = static_cast<char>(code);
    return 1;
  }
  if (code != 0) {
    if (out) {
      out[0] = static_cast<char>(code >> 8);
      out[1] = static_cast<char>(code & 0xFF);
    }
    return 2;
  }
  if (out) {
    const unsigned v = u & 0x7FFFu;
    out[0] = static_cast<char>(u >= 0x8000 ? 0xA0 : 0x80);
    out[1] = static_cast<char>(0x40 + v / 188);
    out[2] = static_cast<char>(0x40 + v % 188);
  }
  return 3;
}

}  // namespace

intptr_t text_append_char(Text* text, uint32_t code) {
  char bytes[6];
  int n = 0;
  if (code < 0x100) {
    bytes[n++] = static_cast<char>(code);
  } else if (code < 0x10000) {
    bytes[n++] = static_cast<char>(code >> 8);
    bytes[n++] = static_cast<char>(code);
  } else if (code < 0x1000000) {
    bytes[n++] = static_cast<char>(code >> 16);
    bytes[n++] = static_cast<char>(code >> 8);
    bytes[n++] = static_cast<char>(code);
  } else {
    // A surrogate pair: high unit above, low unit below.
    const uint16_t* cp932 = os::cp932_encode_table();
    n += encode_unit(static_cast<char16_t>(code >> 16), cp932, bytes);
    n += encode_unit(static_cast<char16_t>(code & 0xFFFF), cp932, bytes + n);
  }
  return insert_bytes(text, bytes, n, false, false, true);
}

intptr_t text_append_wide(Text* text, const char16_t* wide, intptr_t n) {
  if (!text || !wide) return 0;
  if (n < 0) {
    n = 0;
    while (wide[n]) ++n;
  }
  const uint16_t* cp932 = os::cp932_encode_table();
  intptr_t size = 0;
  for (intptr_t i = 0; i < n; ++i) size += encode_unit(wide[i], cp932, nullptr);
  os::Guard g(text->cs);
  if (size == 0 || !may_change(text)) return 0;
  char* dst = insert_open(text, size);
  if (!dst) return 0;
  for (intptr_t i = 0; i < n; ++i) dst += encode_unit(wide[i], cp932, dst);
  return insert_close(text, size, true);
}

}  // namespace qx
