// Content replacement through the insertion functions, so that the text's observers (undo log,
// line index, view) hear of it as of any other change.
#include "textio/text_bytes.h"

#include "core/format_output.h"

namespace qx {

bool text_assign_bytes(Text* text, std::string_view bytes) {
  if (!text) return false;
  // The new bytes go in after the old ones, which are deleted only once the insertion has
  // succeeded: running out of memory leaves the content as it was. Deleting rather than
  // clearing keeps the buffer and a file the text holds open.
  const intptr_t old = text_length(text);
  text_to_end(text);
  if (!bytes.empty() && !append_bytes(text, bytes.data(), bytes.size())) {
    if (text_set_pos(text, old)) text_delete(text, text_length(text) - old);
    return false;
  }
  text_rewind(text);
  if (old > 0 && text_delete(text, old) != old) return false;
  return true;
}

Text* text_of_bytes(std::string_view bytes, intptr_t initial_size, intptr_t growth_step) {
  Text* text = text_new();
  if (!text) return nullptr;
  if (!text_reset_buffer(text, initial_size, growth_step) || !text_assign_bytes(text, bytes)) {
    text_release(text);
    return nullptr;
  }
  return text;
}

std::string_view text_bytes(Text* text) {
  const char* p = text_contents(text);
  return std::string_view(p, static_cast<size_t>(text_length(text)));
}

}  // namespace qx
