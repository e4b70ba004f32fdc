// Encoding detection of a text's raw content, through the byte-level detector.
#include "textio/detect.h"
#include "textio/text_bytes.h"
#include "textio/text_encoding.h"

namespace qx {

Id detect_encoding(Text* text) {
  if (!text) return 0;
  const std::string_view b = text_bytes(text);
  return detect_encoding(b.data(), b.size());
}

}  // namespace qx
