// Packing the name that starts the current line of a text.
#include "core/identifier.h"
#include "core/text.h"

namespace qx {

Id pack_identifier(const Text* text) {
  if (!text) return 0;
  intptr_t length = 0;
  const char* line = text_line(text, &length);
  return pack_identifier_bytes(line, length);
}

}  // namespace qx
