// Attribute and parameter lists from hostile bytes: the readers stay inside the line and end,
// and writing what they read, then reading and writing it again, gives the same line.
#include <string>

#include "core/attributes.h"
#include "core/text.h"

namespace {

using namespace qx;

std::string content(Text* t) {
  return std::string(text_contents(t), static_cast<size_t>(text_length(t)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint32_t options =
      data[0] & (kAttrParameters | kAttrLines | kAttrTab | kAttrLowerNames | kAttrNoQuotes);
  Text* source = text_new();
  if (size > 1)
    text_append_bytes(source, reinterpret_cast<const char*>(data + 1), static_cast<intptr_t>(size - 1));
  text_rewind(source);
  Text* r1 = attributes_to_record(source, options);
  Text* a1 = record_to_attributes(r1, options);
  Text* r2 = attributes_to_record(a1, options);
  Text* a2 = record_to_attributes(r2, options);
  if (!r1 || !a1 || !r2 || !a2 || content(a1) != content(a2)) __builtin_trap();
  for (Text* t : {source, r1, a1, r2, a2}) text_release(t);
  return 0;
}
