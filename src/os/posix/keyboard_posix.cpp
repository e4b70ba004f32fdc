// The keyboard layout on Linux: the Japanese 106/109-key layout that the program is made for,
// fixed, so that native tests see the same keys as a Japanese Windows.
#include "os/keyboard.h"

namespace qx::os {

bool key_of_char(char c, KeyOfChar* out) {
  static const struct {
    char c;
    uint8_t vk;
    bool shifted;
  } kJapanese[] = {
      {'@', 0xC0, false}, {'[', 0xDB, false}, {'\\', 0xDC, false}, {']', 0xDD, false},
      {'^', 0xDE, false}, {'_', 0xE2, true},  {',', 0xBC, false},  {'-', 0xBD, false},
      {'.', 0xBE, false}, {'/', 0xBF, false}, {':', 0xBA, false},  {';', 0xBB, false},
  };
  for (const auto& k : kJapanese) {
    if (k.c == c) {
      if (out) *out = KeyOfChar{k.vk, k.shifted};
      return true;
    }
  }
  return false;
}

}  // namespace qx::os
