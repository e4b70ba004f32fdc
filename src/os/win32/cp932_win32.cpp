// Code page 932 through the system's converter with the code page named explicitly (never CP_ACP).
#include <windows.h>

#include "os/cp932.h"

namespace qx::os {

// Only two-byte codes decode, high byte first: a code with high byte 0 turns into two units (NUL
// plus the character) and so gives kNoUnit, as does any invalid sequence or result of zero units.
char16_t cp932_platform_decode(uint16_t code) {
  const char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  wchar_t out[4];
  const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, in, 2, out, 4);
  if (n != 1) return kNoUnit;
  return static_cast<char16_t>(out[0]);
}

// Units without an exact mapping set used_default and return 0. A two-byte result is packed lead
// byte high, so output bytes 0x82, 0xA0 give 0x82A0. Results of any other length also give 0.
uint16_t cp932_platform_encode(char16_t unit) {
  const wchar_t in[1] = {static_cast<wchar_t>(unit)};
  unsigned char out[8];
  BOOL used_default = FALSE;
  const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, in, 1, reinterpret_cast<char*>(out),
                                    sizeof out, nullptr, &used_default);
  if (used_default) return 0;
  if (n == 1) return out[0];
  if (n == 2) return static_cast<uint16_t>(out[0] << 8 | out[1]);
  return 0;
}

}  // namespace qx::os
