// The keyboard layout on Windows: asked of the layout of the calling thread.
#include <windows.h>

#include "os/keyboard.h"

namespace qx::os {

bool key_of_char(char c, KeyOfChar* out) {
  const SHORT k = VkKeyScanW(static_cast<WCHAR>(static_cast<unsigned char>(c)));
  if (k == -1 || (k & 0xFF) == 0xFF) return false;
  if (out) *out = KeyOfChar{static_cast<uint8_t>(k & 0xFF), ((k >> 8) & 0xFF) != 0};
  return true;
}

}  // namespace qx::os
