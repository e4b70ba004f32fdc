// Escaped strings and path menu labels. Both walk the argument character by character: a
// backslash can be the trail byte of a Shift-JIS character and must not be taken for a
// separator or cut away from its lead byte.
#include "core/format_strings.h"

#include <algorithm>

#include "core/text.h"

namespace qx {
namespace {

size_t char_len(const char* p, size_t left) {
  return std::min(static_cast<size_t>(std::max(1, text_char_len(p))), left);
}

bool is_separator(char c) {
  return c == '/' || c == '\\';
}

// Length of p[0, n) once its ampersands are doubled.
size_t label_length(const char* p, size_t n) {
  return n + static_cast<size_t>(std::count(p, p + n, '&'));
}

// The longest run of whole characters from p whose label length is at most limit.
size_t cut(const char* p, size_t n, size_t limit) {
  size_t keep = 0, width = 0;
  while (keep < n) {
    const size_t c = char_len(p + keep, n - keep);
    const size_t w = c + (p[keep] == '&');
    if (width + w > limit) break;
    keep += c;
    width += w;
  }
  return keep;
}

void put_doubled(FormatOutput& out, const char* p, size_t n) {
  const char* end = p + n;
  for (const char* amp; (amp = std::find(p, end, '&')) != end; p = amp + 1) {
    out.put(p, static_cast<size_t>(amp - p));
    out.put("&&", 2);
  }
  out.put(p, static_cast<size_t>(end - p));
}

void put_cut(FormatOutput& out, const char* p, size_t n, size_t limit) {
  put_doubled(out, p, cut(p, n, limit));
  out.put("...", 3);
}

}  // namespace

void put_escaped(FormatOutput& out, const char* p, size_t n) {
  static const char kHex[] = "0123456789ABCDEF";
  for (size_t i = 0; i < n;) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c >= 0x80) {
      const size_t len = char_len(p + i, n - i);
      out.put(p + i, len);
      i += len;
      continue;
    }
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      out.put(static_cast<char>(c));
    } else {
      const char escaped[3] = {'\\', kHex[c >> 4], kHex[c & 15]};
      out.put(escaped, 3);
    }
    ++i;
  }
}

void put_path_label(FormatOutput& out, const char* p, size_t n) {
  // A drive letter and its colon are never part of the file name.
  const bool drive = n >= 2 && p[1] == ':' && ((p[0] | 0x20) >= 'a' && (p[0] | 0x20) <= 'z');
  size_t name = drive ? 2 : 0;
  for (size_t i = name; i < n;) {
    const size_t len = char_len(p + i, n - i);
    i += len;
    if (len == 1 && is_separator(p[i - 1])) name = i;
  }
  const size_t name_len = n - name;
  if (label_length(p + name, name_len) >= 25) {
    put_cut(out, p + name, name_len, 24);
  } else {
    put_doubled(out, p + name, name_len);
  }
  out.put('\a');
  const size_t folder_len = label_length(p, name);
  if (folder_len > 30) {
    put_cut(out, p, name, 30);
  } else if (folder_len > 3 && is_separator(p[name - 1])) {
    put_doubled(out, p, name - 1);
  } else {
    put_doubled(out, p, name);
  }
}

}  // namespace qx
