// Helpers shared by the text tests: reading content as std::string, failing allocations and
// catching the core's debug lines through the text hooks.
#pragma once

#include <cstddef>
#include <string>

#include "core/text.h"
#include "core/text_hooks.h"

namespace qx::testing {

inline std::string content(Text* t) {
  return std::string(text_contents(t), static_cast<size_t>(text_length(t)));
}

inline std::string line_of(TextArg a) {
  intptr_t n = -1;
  const char* p = text_line(a, &n);
  return p ? std::string(p, static_cast<size_t>(n)) : "<null>";
}

inline std::string field_of(TextArg a) {
  intptr_t n = -1;
  const char* p = text_field(a, &n);
  return p ? std::string(p, static_cast<size_t>(n)) : "<null>";
}

// While alive, every allocation of at least `from` bytes fails.
class FailAllocations {
 public:
  explicit FailAllocations(size_t from) {
    limit_ = from;
    text_hooks().may_allocate = [](size_t bytes) { return bytes < limit_; };
  }
  ~FailAllocations() { text_hooks().may_allocate = nullptr; }

 private:
  static inline size_t limit_ = 0;
};

// While alive, the core's debug lines are collected instead of written.
class CaptureDebug {
 public:
  CaptureDebug() {
    lines().clear();
    text_hooks().debug_line = [](const char* line) { lines() += line; };
  }
  ~CaptureDebug() { text_hooks().debug_line = nullptr; }
  static std::string& lines() {
    static std::string s;
    return s;
  }
};

}  // namespace qx::testing
