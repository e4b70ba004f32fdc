// Encoding detection: byte-order marks, a UTF-16 line feed, then a classification of the high
// bytes (Shift-JIS, EUC, JIS escapes, Western), confirmed or overruled by a UTF-8 check.
#include "textio/detect.h"

#include <cstring>

#include "textio/encoding.h"

namespace qx {
namespace {

enum class Verdict { kAscii, kUndecided, kSjis, kEuc, kJis };

constexpr bool in(unsigned b, unsigned lo, unsigned hi) {
  return b >= lo && b <= hi;
}
// Bytes that only Shift-JIS uses as lead bytes (0x8E is also the EUC katakana prefix).
constexpr bool sjis_only(unsigned b) {
  return in(b, 0x81, 0x8D) || in(b, 0x8F, 0x9F);
}

// A BOM-less UTF-16 LE text shows a line feed as the unit 0A 00 at an even offset. Looking only at
// the first 0x0A byte would miss texts whose first line holds a unit such as U+4E0A (bytes 0A 4E),
// and would take BOM-less big-endian text (00 0A at an odd offset) for little-endian.
bool has_utf16le_line_feed(const unsigned char* b, size_t n) {
  const unsigned char* end = b + n;
  // Text in a single-byte encoding has no NUL byte: one fast pass settles most files.
  const auto* nul = static_cast<const unsigned char*>(std::memchr(b, 0, n));
  if (!nul) return false;
  const unsigned char* p = nul > b ? nul - 1 : b;
  while ((p = static_cast<const unsigned char*>(std::memchr(p, 0x0A, static_cast<size_t>(end - p))))) {
    if (((p - b) & 1) == 0 && p + 1 < end && p[1] == 0) return true;
    ++p;
  }
  return false;
}

struct Scan {
  Verdict verdict = Verdict::kAscii;
  size_t stop = 0;        // where the scan ended
  bool low_high = false;  // a byte 0x80-0xBF was passed
  bool top = false;       // a byte 0xC0-0xFF was passed
};

// Classifies the high bytes from the start until a verdict is final or a 0x1A byte. The byte
// after the end reads as NUL, as it does in a text's buffer. Bytes on which the verdict became
// final are not recorded as passed.
Scan classify(const unsigned char* b, size_t n) {
  Scan s;
  auto at = [&](size_t k) -> unsigned { return k < n ? b[k] : 0; };
  size_t i = 0;
  while (i < n) {
    const unsigned c = b[i];
    if (c < 0x80 && c != 0x1B && c != 0x1A) {
      ++i;
      continue;
    }
    if (c == 0x1A) break;
    size_t step = 1;
    Verdict v = s.verdict;
    if (c == 0x1B) {
      if (at(i + 1) == '$' && (at(i + 2) == 'B' || at(i + 2) == '@')) v = Verdict::kJis;
    } else if (sjis_only(c)) {
      v = Verdict::kSjis;
    } else if (c == 0x8E) {
      const unsigned d = at(i + 1);
      if (in(d, 0x40, 0x7E) || in(d, 0x80, 0xA0) || in(d, 0xE0, 0xFC)) {
        v = Verdict::kSjis;
      } else if (in(d, 0xA1, 0xDF)) {
        v = Verdict::kUndecided, step = 2;
      }
    } else if (in(c, 0xA1, 0xDF)) {
      const unsigned d = at(i + 1);
      if (d <= 0x9F) {
        v = Verdict::kSjis;
      } else if (in(d, 0xA1, 0xDF)) {
        v = Verdict::kUndecided, step = 2;
      } else if (in(d, 0xF0, 0xFE)) {
        v = Verdict::kEuc;
      } else if (in(d, 0xE0, 0xEF)) {
        // A run of bytes of 0x40 and above decides by its first byte that only one side uses.
        size_t k = i + 2;
        v = Verdict::kUndecided;
        for (; k < n && b[k] >= 0x40; ++k) {
          if (sjis_only(b[k])) {
            v = Verdict::kSjis;
            break;
          }
          if (b[k] == 0xFD || b[k] == 0xFE) {
            v = Verdict::kEuc;
            break;
          }
        }
        step = k - i;
      }
    } else if (in(c, 0xE0, 0xEF)) {
      const unsigned d = at(i + 1);
      if (in(d, 0x40, 0x7E) || in(d, 0x80, 0xA0)) {
        v = Verdict::kSjis;
      } else if (d == 0xFD || d == 0xFE) {
        v = Verdict::kEuc;
      } else if (in(d, 0xA1, 0xFC)) {
        v = Verdict::kUndecided, step = 2;
      }
    } else if (in(c, 0xF0, 0xFE)) {
      v = Verdict::kEuc;
    }
    if (v != Verdict::kAscii && v != Verdict::kUndecided) {
      s.verdict = v;
      break;
    }
    s.verdict = v;
    for (size_t k = i; k < i + step; ++k) {
      if (in(b[k], 0x80, 0xBF)) s.low_high = true;
      if (b[k] >= 0xC0) s.top = true;
    }
    i += step;
  }
  s.stop = i;
  return s;
}

}  // namespace

bool passes_utf8_check(const unsigned char* b, size_t n) {
  int three_byte = 0;
  size_t i = 0;
  while (i < n) {
    const unsigned c = b[i];
    if (c == 0x1A) break;
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t follow;
    if (in(c, 0xC0, 0xDF)) {
      follow = 1;
    } else if (in(c, 0xE0, 0xEF)) {
      follow = 2;
    } else if (in(c, 0xF0, 0xF4)) {
      follow = 3;  // characters beyond the BMP (emoji) occur in real UTF-8 files
    } else {
      return false;
    }
    if (n - i <= follow) return false;
    for (size_t k = 1; k <= follow; ++k) {
      if (!in(b[i + k], 0x80, 0xBF)) return false;
    }
    i += follow + 1;
    if (follow == 2 && ++three_byte == 100) return true;
  }
  return true;
}

Id detect_encoding(const char* data, size_t n) {
  if (n == 0) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(data);
  if (n % 2 == 0) {
    if (b[0] == 0xFF && b[1] == 0xFE) return kEncodingUni;
    if (b[0] == 0xFE && b[1] == 0xFF) return kEncodingUniBE;
    if (has_utf16le_line_feed(b, n)) return kEncodingUniB;
  }
  if (n > 2 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return kEncodingUtfB;

  const Scan s = classify(b, n);
  bool western = false;
  if (s.verdict != Verdict::kEuc && s.verdict != Verdict::kJis && s.top && !s.low_high) {
    western = true;
    for (size_t k = s.stop; k < n && k < 256; ++k) {
      if (in(b[k], 0x80, 0xBF)) western = false;
    }
  }
  if (s.verdict == Verdict::kAscii && !western) return kEncodingAscii;
  if (s.verdict == Verdict::kJis) return kEncodingJis;
  if (passes_utf8_check(b, n)) return kEncodingUtf;
  if (western) return kEncodingEuro;
  switch (s.verdict) {
    case Verdict::kSjis:
      return kEncodingSjis;
    case Verdict::kEuc:
      return kEncodingEuc;
    default:
      return 0;
  }
}

}  // namespace qx
