// Key map lookup and two-stroke keys.
#include "ui/key_map.h"

#include <cstring>

#include "ui/item_line.h"

namespace qx {

namespace {

// The command after the key text and its TABs.
Id command_after(const char* p) {
  while (*p == '\t') ++p;
  return pack_identifier(p);
}

}  // namespace

KeyLookup lookup_key(const char* map, const char* key) {
  KeyLookup r;
  // A null map or key, or an empty key, gives no command and no pending stroke.
  if (!map || !key || !*key) return r;
  const size_t n = std::strlen(key);
  bool decided = false;
  for (const char* line = map; *line;) {
    // A prefix match, so "^K" matches the line "^K^X\tCMD"; lines starting "//" are skipped.
    if (std::strncmp(line, "//", 2) != 0 && std::strncmp(line, key, n) == 0) {
      const char after = line[n];
      // Only the first matching line can set the command; if it names none, later matching lines
      // may still mark a first stroke.
      if (!decided && after == '\t') r.command = command_after(line + n);
      decided = true;
      // Anything after the prefix other than a TAB or a line end means a longer binding begins
      // with the key.
      if (!is_line_end(after) && after != '\t') r.pending = true;
      if (r.command || r.pending) break;
    }
    const char* lf = std::strchr(line, '\n');
    if (!lf) break;
    line = lf + 1;
  }
  // A command wins over a pending first stroke.
  if (r.command) r.pending = false;
  return r;
}

bool key_text_of_command(const char* map, Id command, KeyText* out) {
  if (!map || !command) return false;
  for (const char* line = map; *line;) {
    const char* tab = line;
    while (!is_line_end(*tab) && *tab != '\t') ++tab;
    if (*tab == '\t' && std::strncmp(line, "//", 2) != 0 && command_after(tab) == command) {
      const size_t n = static_cast<size_t>(tab - line);
      // A key text that is empty or would leave no room for the terminator ends the search with
      // false; later lines are not tried.
      if (n == 0 || n >= sizeof out->s) return false;
      // With a null out the call only tells whether a binding exists.
      if (out) {
        *out = KeyText{};
        std::memcpy(out->s, line, n);
      }
      return true;
    }
    const char* lf = std::strchr(line, '\n');
    if (!lf) break;
    line = lf + 1;
  }
  return false;
}

KeyAction key_event(const char* map, KeyStrokes* strokes, KeyMessage message, uint32_t code,
                    unsigned modifiers) {
  KeyAction a;
  if (!strokes) return a;
  if (!strokes->pending[0]) {
    KeyText key;
    if (!key_text_of_event(message, code, modifiers, &key)) return a;
    const KeyLookup r = lookup_key(map, key.s);
    if (r.command) {
      a.handled = true;
      a.command = r.command;
    } else if (r.pending && std::strlen(key.s) < sizeof strokes->pending) {
      std::strcpy(strokes->pending, key.s);
      a.handled = true;
    }
    return a;
  }
  // Modifier key-downs pass on unhandled and leave the pending stroke for the next key.
  if (message != KeyMessage::kChar && is_modifier_key(code)) return a;
  // The second stroke: its character, from the key or from a character message.
  const char* second = nullptr;
  char c[2] = {};
  if (message != KeyMessage::kChar && code == 27) {
    second = "{Esc}";
  } else if (message == KeyMessage::kChar) {
    // Control codes up to 32 become letters: Ctrl+X arrives as 24 and gives 'X'; lower case is
    // raised, and codes from 0x7F up give no character.
    if (code < 0x7F) c[0] = code <= 32 ? static_cast<char>(code + 64) : static_cast<char>(code);
    if (c[0] >= 'a' && c[0] <= 'z') c[0] = static_cast<char>(c[0] - 32);
  } else {
    c[0] = key_character(code, false);
  }
  if (!second && c[0]) second = c;
  char key[sizeof strokes->pending + 8];
  std::strcpy(key, strokes->pending);
  // The pending stroke is cleared whatever happens next, so a failed second stroke ends the
  // sequence.
  strokes->pending[0] = 0;
  if (!second) return a;
  // Esc never gets "^".
  const bool ctrl = (modifiers & kKeyCtrl) != 0 && std::strcmp(second, "{Esc}") != 0;
  std::strcat(key, ctrl ? "^" : "");
  std::strcat(key, second);
  KeyLookup r = lookup_key(map, key);
  if (!r.command && ctrl) {
    // Overwrites from the "^" onward, turning "^K^X" into "^KX" for the second lookup.
    std::strcpy(key + std::strlen(key) - std::strlen(second) - 1, second);
    r = lookup_key(map, key);
  }
  a.command = r.command;
  a.handled = r.command != 0;
  return a;
}

}  // namespace qx
