// Helpers shared by the header record tests: texts made from literal bytes, released at the end
// of the scope.
#pragma once

#include <memory>
#include <string>

#include "core/record.h"
#include "core/text.h"
#include "text_fixture.h"

namespace qx::testing {

struct TextRelease {
  void operator()(Text* t) const { text_release(t); }
};
using TextPtr = std::unique_ptr<Text, TextRelease>;

// A text holding exactly these bytes, cursor at the start.
inline TextPtr text_of(const std::string& bytes) {
  TextPtr t(text_new());
  if (!bytes.empty()) text_append_bytes(t.get(), bytes.data(), static_cast<intptr_t>(bytes.size()));
  text_rewind(t.get());
  return t;
}

inline std::string str(const char* p, intptr_t n) {
  return p ? std::string(p, static_cast<size_t>(n)) : "<none>";
}

// A field's value as record_get_string reads it, or "<none>".
inline std::string value_of(Text* record, FieldName name, uint32_t options = 0) {
  intptr_t n = 0;
  const char* p = record_get_string(record, name, &n, options);
  return str(p, n);
}

}  // namespace qx::testing
