// Header blocks: a text that starts with one is a header record whose fields (TAG …) describe
// the rest of the file.
#include "textio/header_block.h"

#include <cstring>

#include "core/record.h"
#include "textio/file_state.h"

namespace qx {
namespace {

constexpr char kHeaderLine[] = "text-header:";
constexpr size_t kHeaderLineLength = sizeof kHeaderLine - 1;

}  // namespace

bool starts_with_header_block(Text* text) {
  if (!text || text_length(text) < static_cast<intptr_t>(kHeaderLineLength)) return false;
  return std::memcmp(text_contents(text), kHeaderLine, kHeaderLineLength) == 0;
}

bool recognise_header_block(Text* text) {
  if (!text) return false;
  const bool header = starts_with_header_block(text);
  text->flags = header ? text->flags | kTextHeaderMode : text->flags & ~kTextHeaderMode;
  const bool jis = header && record_get_id(text, QXID("TAG"), kFieldBlock) == QXID("JIS");
  if (TextFileState* state = text_file_state(text, jis)) state->header_jis = jis;
  return header;
}

}  // namespace qx
