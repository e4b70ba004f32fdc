// Internal → ISO-2022-JP: double-byte characters as JIS X 0208 codes between ESC $ B and ESC ( B,
// half-width katakana as full-width ones (joined with a following voiced or semi-voiced sound
// mark where such a character exists); the text ends in one-byte mode. IBM extensions go as
// their NEC-selected twins; extension units and stray high bytes become '?'.
#include "textio/encoders.h"
#include "textio/jis0208.h"

namespace qx {
namespace {

// Full-width forms of the half-width katakana 0xA1-0xDF as code page 932 codes:
// 。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜
constexpr uint16_t kFullWidthKana[0xDF - 0xA1 + 1] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385,
    0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B,
    0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384,
    0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

// The full-width kana for a half-width kana and the byte after it; *joined says whether a sound
// mark (0xDE voiced, 0xDF semi-voiced) was taken into it.
uint16_t full_width_joined(unsigned kana, unsigned next, bool* joined) {
  const uint16_t base = kFullWidthKana[kana - 0xA1];
  *joined = true;
  if (next == 0xDE) {
    if (kana == 0xB3) return 0x8394;                                                        // ｳﾞ → ヴ
    if ((kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE)) return base + 1;  // ｶ-ﾄ, ﾊ-ﾎ
  } else if (next == 0xDF && kana >= 0xCA && kana <= 0xCE) {
    return base + 2;  // ﾊﾟ → パ
  }
  *joined = false;
  return base;
}

// Writes one-byte and two-byte characters with the escape sequences between them.
class JisWriter {
 public:
  JisWriter(ByteSink& out, unsigned char* q) : out_(out), q_(q), limit_(out.limit()) {}
  void single(unsigned char c) {
    ensure(out_, q_, limit_, 4);
    if (two_byte_) q_ = put_bytes(q_, "\x1B(B", 3), two_byte_ = false;
    *q_++ = c;
  }
  void pair(uint16_t sjis) {
    ensure(out_, q_, limit_, 5);
    if (!two_byte_) q_ = put_bytes(q_, "\x1B$B", 3), two_byte_ = true;
    const uint16_t jis = sjis_to_jis(sjis >> 8, sjis & 0xFF);
    q_[0] = static_cast<unsigned char>(jis >> 8), q_[1] = static_cast<unsigned char>(jis);
    q_ += 2;
  }
  unsigned char* finish() {
    ensure(out_, q_, limit_, 3);
    if (two_byte_) q_ = put_bytes(q_, "\x1B(B", 3), two_byte_ = false;
    return q_;
  }

 private:
  ByteSink& out_;
  unsigned char* q_;
  unsigned char* limit_;
  bool two_byte_ = false;
};

}  // namespace

unsigned char* encode_jis(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q, size_t& lost) {
  JisWriter w(out, q);
  const unsigned char* p = b;
  const unsigned char* end = b + n;
  while (p < end) {
    if (*p < 0x80) {
      w.single(*p++);
      continue;
    }
    const InternalChar ch = read_char(p, end);
    size_t step = ch.length;
    if (ch.kind == CharKind::kCutLead) return nullptr;
    if (ch.kind == CharKind::kDouble) {
      uint16_t code = static_cast<uint16_t>(ch.value);
      if (!sjis_lead_in_jis_rows(code >> 8)) code = cp932_jis_twin(code);
      if (code) {
        w.pair(code);
      } else {
        w.single('?'), ++lost;
      }
    } else if (is_halfwidth_kana(*p)) {
      bool joined;
      w.pair(full_width_joined(*p, p + 1 < end ? p[1] : 0, &joined));
      if (joined) ++step;
    } else {
      w.single('?'), ++lost;
      step = unrepresentable_length(p, end, ch);
    }
    p += step;
  }
  return w.finish();
}

}  // namespace qx
