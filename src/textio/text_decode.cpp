// External encodings to the internal one, at text level: new texts, in-place conversion and the
// text command SJIS that a load of a document is followed by.
#include <string>

#include "textio/decode.h"
#include "textio/encoding.h"
#include "textio/text_bytes.h"
#include "textio/text_encoding.h"

namespace qx {

bool is_internal_encoding(Id encoding) {
  return encoding == 0 || encoding == kEncodingSjis || encoding == kEncodingSjisEx ||
         encoding == kEncodingAscii;
}

Text* decode_bytes(const char* bytes, intptr_t count, Id encoding) {
  if (count < 0 || (count > 0 && !bytes)) return nullptr;
  std::string out;
  if (!decode_bytes(bytes, static_cast<size_t>(count), encoding, out)) return nullptr;
  return text_of_bytes(out, count, count / 2);
}

bool convert_to_internal(Text* text, Id encoding) {
  if (!text) return false;
  if (is_internal_encoding(encoding)) return true;
  const std::string_view raw = text_bytes(text);
  std::string out;
  return decode_bytes(raw.data(), raw.size(), encoding, out) && text_assign_bytes(text, out);
}

Id convert_loaded_text(Text* text) {
  if (!text) return 0;
  const bool was_modified = text->flags & kTextModified;
  const Id encoding = detect_encoding(text);
  if (!convert_to_internal(text, encoding)) return 0;
  text->encoding = encoding;
  if (!was_modified) text->flags &= ~kTextModified;
  return encoding;
}

}  // namespace qx
