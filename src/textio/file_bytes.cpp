// The text's bytes for its file. The internal encodings write the gap buffer's two parts
// directly, so that saving a large document copies nothing.
#include "textio/file_bytes.h"

#include "textio/encoding.h"
#include "textio/file_write.h"
#include "textio/text_bytes.h"
#include "textio/text_encoding.h"

namespace qx {

bool text_file_bytes(Text* text, Id encoding, bool replace_units, FileBytes* out) {
  *out = FileBytes();
  if (!text) return false;
  if (is_internal_encoding(encoding) && !replace_units) {
    if (text->buf) {
      out->parts[0] = std::string_view(text->buf, static_cast<size_t>(text->gap_start));
      out->parts[1] =
          std::string_view(text->buf + text->gap_end, static_cast<size_t>(text->capacity - text->gap_end));
    }
    return true;
  }
  const std::string_view content = text_bytes(text);
  size_t lost = 0;
  const Id to = replace_units ? kEncodingSjis : encoding;
  if (!encode_bytes_reporting(content.data(), content.size(), to, false, out->converted, &lost)) return false;
  out->replaced = static_cast<intptr_t>(lost);
  out->parts[0] = out->converted;
  return true;
}

bool write_file_bytes(os::FileHandle file, const FileBytes& bytes) {
  for (const std::string_view part : bytes.parts) {
    if (!part.empty() && !write_bytes(file, part.data(), static_cast<intptr_t>(part.size()))) return false;
  }
  return true;
}

}  // namespace qx
