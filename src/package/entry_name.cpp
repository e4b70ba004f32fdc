// Entry names come from the archive, which may be damaged or made by someone else: a name is
// joined to a destination folder only when it cannot climb out of it or reach a device.
#include "package/entry_name.h"

#include <cstdint>

namespace qx {
namespace {

// A single character (a byte, or the UTF-16 unit of a three-byte unit) that no plain name holds.
bool is_forbidden_char(uint32_t c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

bool equals_folded(std::string_view name, std::string_view lower) {
  return name.size() == lower.size() && starts_with_folded(name, lower);
}

// Windows opens a device for these names whatever extension follows ("nul.txt" is NUL).
bool is_device_name(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (equals_folded(stem, device)) return true;
  }
  if (stem.size() == 4 && (starts_with_folded(stem, "com") || starts_with_folded(stem, "lpt")))
    return stem[3] >= '1' && stem[3] <= '9';
  return false;
}

// The length of the character at s[i] in the internal encoding: 2 for a double-byte character,
// 3 for an extension unit (lead byte 0x80 or 0xA0), else 1; never beyond the end of s, which
// need not end in a NUL.
size_t char_length_at(std::string_view s, size_t i) {
  const uint8_t b = static_cast<uint8_t>(s[i]);
  const size_t left = s.size() - i;
  auto follows = [&](size_t k) { return k < left && static_cast<uint8_t>(s[i + k]) >= 0x40; };
  if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) return follows(1) ? 2 : 1;
  if (b == 0x80 || b == 0xA0) return follows(1) && follows(2) ? 3 : 1;
  return 1;
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.back() == '.' || name.back() == ' ') return false;
  for (size_t i = 0; i < name.size();) {
    const uint8_t b = static_cast<uint8_t>(name[i]);
    const size_t n = char_length_at(name, i);
    if (n == 3) {
      // An extension unit carries any UTF-16 unit, a backslash or a colon too: it must not
      // smuggle in what the single bytes may not hold, nor anything plain ASCII could say.
      const uint32_t unit = (b == 0xA0 ? 0x8000u : 0u) + (static_cast<uint8_t>(name[i + 1]) - 0x40u) * 188u +
                            (static_cast<uint8_t>(name[i + 2]) - 0x40u);
      if (unit < 0x80) return false;
    } else if (n == 1) {
      // A lone lead byte (no trail) is as unreadable to the file system as a control character.
      if (b >= 0x80 && !(b >= 0xA1 && b <= 0xDF)) return false;
      if (is_forbidden_char(b)) return false;
    }
    i += n;  // a double-byte character's trail byte may be 0x5C without being a backslash
  }
  return !is_device_name(name);
}

bool starts_with_folded(std::string_view name, std::string_view affix) {
  if (name.size() < affix.size()) return false;
  for (size_t i = 0; i < affix.size(); ++i) {
    const char c = name[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != affix[i]) return false;
  }
  return true;
}

bool ends_with_folded(std::string_view name, std::string_view affix) {
  return name.size() >= affix.size() && starts_with_folded(name.substr(name.size() - affix.size()), affix);
}

bool is_dictionary_entry(std::string_view name) {
  return name == "dic1a.ime" || name == "dic2a.ime" || name == "dic3a.ime" || name == "dic4a.ime";
}

}  // namespace qx
