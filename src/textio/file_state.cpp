// The file state lives in the text's auxiliary block, which the text frees when it goes.
#include "textio/file_state.h"

#include <cstdlib>
#include <cstring>

namespace qx {
namespace {

constexpr uint32_t kTag = 0x46535458;  // "XTSF"

}  // namespace

TextFileState* text_file_state(Text* text, bool create) {
  if (!text) return nullptr;
  if (auto* s = static_cast<TextFileState*>(text->aux); s && s->tag == kTag) return s;
  // Another owner's block is never taken over.
  if (text->aux || !create) return nullptr;
  auto* s = static_cast<TextFileState*>(std::calloc(1, sizeof(TextFileState)));
  if (!s) return nullptr;
  s->tag = kTag;
  text->aux = s;
  return s;
}

bool text_set_file_name(Text* text, const std::string& name) {
  char* copy = static_cast<char*>(std::malloc(name.size() + 1));
  if (!copy) return false;
  std::memcpy(copy, name.c_str(), name.size() + 1);
  std::free(text->file_name);
  text->file_name = copy;
  return true;
}

}  // namespace qx
