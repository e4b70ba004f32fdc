// The internal encoding to external ones, at text level: new texts for writing and in-place
// conversion.
#include <string>

#include "core/debug.h"
#include "textio/encode.h"
#include "textio/encoding.h"
#include "textio/text_bytes.h"
#include "textio/text_encoding.h"

namespace qx {

// Calls encode_bytes, then writes a debug line only for Western output that dropped characters;
// lost, when given, is set only on success.
bool encode_bytes_reporting(const char* bytes, size_t count, Id encoding, bool no_mark, std::string& out,
                            size_t* lost) {
  size_t dropped = 0;
  if (!encode_bytes(bytes, count, encoding, no_mark, out, &dropped)) return false;
  // Other encodings report nothing here; their dropped count reaches callers only through lost.
  if (encoding == kEncodingEuro && dropped > 0) {
    debug_vprint("欧文に変換できない文字があり、削除しました。\n", FormatArgs{}, true);
  }
  if (lost) *lost = dropped;
  return true;
}

Text* encode_text(const char* bytes, intptr_t count, Id encoding, bool no_mark, intptr_t* replaced) {
  if (count < 0 || (count > 0 && !bytes)) return nullptr;
  std::string out;
  size_t lost = 0;
  if (!encode_bytes_reporting(bytes, static_cast<size_t>(count), encoding, no_mark, out, &lost))
    return nullptr;
  if (replaced) *replaced = static_cast<intptr_t>(lost);
  // The new text starts at the input's size and grows by half of it: 1000 input bytes give 1000
  // and 500.
  return text_of_bytes(out, count, count / 2);
}

bool convert_to_external(Text* text, Id encoding) {
  if (!text) return false;
  // SJIS, SJISEX, ASCII and 0 are already the text's own bytes, so the content is left as it is.
  if (is_internal_encoding(encoding)) return true;
  const std::string_view raw = text_bytes(text);
  std::string out;
  // The content is replaced only after encoding succeeds, so a failed conversion leaves the text
  // unchanged.
  return encode_bytes_reporting(raw.data(), raw.size(), encoding, false, out, nullptr) &&
         text_assign_bytes(text, out);
}

}  // namespace qx
