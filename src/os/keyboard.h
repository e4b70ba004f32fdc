// The keyboard layout: which virtual key types a given character.
#pragma once

#include <cstdint>

namespace qx::os {

struct KeyOfChar {
  uint8_t vk = 0;        // the virtual-key code
  bool shifted = false;  // typed with a modifier (Shift, or AltGr on some layouts)
};

// The key that types c on the current keyboard layout; false when no key does.
bool key_of_char(char c, KeyOfChar* out);

}  // namespace qx::os
