// Key texts: how a key press is written in key maps and menus. Modifier marks come first, in
// the order "+" (Shift), "^" (Ctrl), "%" (Alt), then one character (letters in upper case) or a
// key name in braces: "^{Tab}", "+^{Tab}", "%Q". A two-stroke key is the first key followed by
// the second stroke, "^" and a character: "^K^X", "^KX".
#pragma once

#include <cstdint>
#include <string>

namespace qx {

// Modifier keys held down during the message.
inline constexpr unsigned kKeyShift = 1;
inline constexpr unsigned kKeyCtrl = 2;
inline constexpr unsigned kKeyAlt = 4;

enum class KeyMessage : uint8_t {
  kKeyDown,     // WM_KEYDOWN: code is the virtual-key code
  kSysKeyDown,  // WM_SYSKEYDOWN: the same, with Alt or F10
  kChar,        // WM_CHAR / WM_SYSCHAR: code is the UTF-16 character
};

struct KeyText {
  char s[24] = {};
};

// The character a key stands for in key texts: letters and digits, the numeric pad as digits,
// the punctuation keys of the layout; with ctrl, the Ctrl variants of the pad and of the keys
// 187 to 190. 0 when the key stands for none.
char key_character(uint32_t vk, bool ctrl);

// The key text of a key message; false when the key has none (the message goes on to the
// window). A key-down with Shift alone has none: the character message that follows has it.
bool key_text_of_event(KeyMessage message, uint32_t code, unsigned modifiers, KeyText* out);

// The key text as menus show it: "Shift+", "Ctrl+", "Alt+", then the character or the key's
// name; a second stroke follows after "-" ("^K^X" reads "Ctrl+K-Ctrl+X").
std::string readable_key_text(const char* key_text);

// True for the keys that only modify others (Shift, Ctrl, Alt, the Windows keys, Caps Lock).
bool is_modifier_key(uint32_t vk);

}  // namespace qx
