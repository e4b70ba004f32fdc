// Key maps: lines of a key text, a TAB and a command identifier ("{Enter}\tENTER\n",
// "%Q\tZOOMIN\n"); lines starting with "//" are comments. Looking up key presses, with keys of
// two strokes.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "ui/key_text.h"

namespace qx {

struct KeyLookup {
  Id command = 0;        // the command bound to the key text; 0 fires nothing
  bool pending = false;  // some binding begins with the key text and goes on: a first stroke
};

// The first non-comment line that begins with the key text decides: followed by a TAB there, its
// command fires. map is the map's contents (NUL-terminated).
KeyLookup lookup_key(const char* map, const char* key_text);

// The key text of the first binding of command in the map, into out; false when none.
bool key_text_of_command(const char* map, Id command, KeyText* out);

// What the key handling of a window keeps between messages: a pending first stroke.
struct KeyStrokes {
  char pending[16] = {};
};

struct KeyAction {
  bool handled = false;  // the message is used up (a command fired or a first stroke is kept)
  Id command = 0;        // to fire (message 1909 with CMDNT and the command)
};

// Turns a key message into a key text and looks it up, with a pending first stroke: the next
// key is added to it ("^" when Ctrl is down, then its character, or "{Esc}") and looked up, and
// again without the "^" when that fails. Keys that only modify leave a pending stroke alone.
KeyAction key_event(const char* map, KeyStrokes* strokes, KeyMessage message, uint32_t code,
                    unsigned modifiers);

}  // namespace qx
