// Turning key messages into key texts, and key texts into what menus show.
#include "ui/key_text.h"

#include <cstring>

#include "core/text.h"
#include "os/cp932.h"
#include "os/keyboard.h"
#include "ui/key_names.h"

namespace qx {

namespace {

bool is_letter_key(uint32_t vk) {
  return vk >= 'A' && vk <= 'Z';
}
bool is_digit_key(uint32_t vk) {
  return vk >= '0' && vk <= '9';
}

// The punctuation of key texts comes from whatever key the layout types it with. Keys that type
// a character unshifted win over keys that need Shift for one, so that a layout that puts "_"
// on Shift and "-" does not lose "-".
char punctuation_of(uint32_t vk) {
  static const char kChars[] = "@[\\]^_,-./:;";
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* c = kChars; *c; ++c) {
      os::KeyOfChar k;
      if (os::key_of_char(*c, &k) && k.vk == vk && k.shifted == (pass == 1)) return *c;
    }
  }
  return 0;
}

void put(KeyText* out, size_t* n, char c) {
  if (*n + 1 < sizeof out->s) out->s[(*n)++] = c;
}

void put_marks(KeyText* out, size_t* n, unsigned modifiers, bool ctrl_allowed) {
  if (modifiers & kKeyShift) put(out, n, '+');
  if (ctrl_allowed && (modifiers & kKeyCtrl)) put(out, n, '^');
  if (modifiers & kKeyAlt) put(out, n, '%');
}

}  // namespace

char key_character(uint32_t vk, bool ctrl) {
  if (is_letter_key(vk) || is_digit_key(vk)) return static_cast<char>(vk);
  if (vk >= 96 && vk <= 105) return static_cast<char>('0' + (vk - 96));
  if (ctrl) {
    if (vk >= 187 && vk <= 190) return "+,-."[vk - 187];
    if (vk >= 106 && vk <= 111) return "*+,-./"[vk - 106];
  }
  return punctuation_of(vk);
}

bool is_modifier_key(uint32_t vk) {
  return (vk >= 16 && vk <= 18) || vk == 20 || vk == 91 || vk == 92 || (vk >= 160 && vk <= 165);
}

bool key_text_of_event(KeyMessage message, uint32_t code, unsigned modifiers, KeyText* out) {
  if (!out) return false;
  *out = KeyText{};
  size_t n = 0;
  if (message == KeyMessage::kChar) {
    if (code <= 32) {
      put_marks(out, &n, modifiers, true);
      put(out, &n, static_cast<char>(code + 64));
      return true;
    }
    put_marks(out, &n, modifiers, false);
    if (code < 0x7F) {
      put(out, &n, code >= 'a' && code <= 'z' ? static_cast<char>(code - 32) : static_cast<char>(code));
      return true;
    }
    const uint16_t sjis = code <= 0xFFFF ? os::cp932_encode_table()[code] : 0;
    if (!sjis) return false;
    if (sjis > 0xFF) put(out, &n, static_cast<char>(sjis >> 8));
    put(out, &n, static_cast<char>(sjis & 0xFF));
    return true;
  }
  if (is_modifier_key(code)) return false;
  if (const char* name = key_name(code)) {
    put_marks(out, &n, modifiers, true);
    put(out, &n, '{');
    for (const char* p = name; *p; ++p) put(out, &n, *p);
    put(out, &n, '}');
    return true;
  }
  char c = 0;
  if ((is_letter_key(code) && (modifiers & kKeyAlt)) || (is_digit_key(code) && (modifiers & kKeyCtrl))) {
    c = static_cast<char>(code);
  } else if (modifiers == 0 || modifiers == kKeyCtrl) {
    c = key_character(code, modifiers == kKeyCtrl);
  }
  if (!c) return false;
  put_marks(out, &n, modifiers, true);
  put(out, &n, c);
  return true;
}

namespace {

// One stroke: its marks, then a character or a name in braces. Returns where it ends.
const char* readable_stroke(const char* p, std::string* out) {
  static const struct {
    char mark;
    const char* word;
  } kMarks[] = {{'+', "Shift+"}, {'^', "Ctrl+"}, {'%', "Alt+"}};
  for (const auto& m : kMarks) {
    if (*p == m.mark && p[1]) {  // a mark alone is the key of that character
      *out += m.word;
      ++p;
    }
  }
  if (*p == '{') {
    const char* close = std::strchr(p, '}');
    const char* end = close ? close : p + std::strlen(p);
    out->append(p + 1, end);
    return close ? close + 1 : end;
  }
  if (!*p) return p;
  const int n = text_char_len(p);
  out->append(p, static_cast<size_t>(n));
  return p + n;
}

}  // namespace

std::string readable_key_text(const char* key) {
  std::string out;
  if (!key) return out;
  const char* p = readable_stroke(key, &out);
  if (*p) {
    out += '-';
    readable_stroke(p, &out);
  }
  return out;
}

}  // namespace qx
