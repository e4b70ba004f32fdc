// Hooks through which the layers above the core take part in a text's life (history files,
// saving, held files, line indexes, the debug log) and through which tests fail allocations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/text.h"

namespace qx {

// Every hook is optional; set them at start-up, before texts are shared between threads.
struct TextHooks {
  // Trims a history list to its line limit and writes it back to its file (released while
  // bound to a file and modified).
  void (*write_history)(Text* text) = nullptr;
  // Saves a text marked save-on-release that is modified and whose owner takes no notifications.
  void (*save)(Text* text) = nullptr;
  // Closes a file handle that a text owns, when the text is cleared or released.
  void (*close_file)(intptr_t handle) = nullptr;
  // Keeps a text's line index up to date after a change. Without it an index would go stale,
  // so a changed text drops its index instead.
  void (*line_index_changed)(Text* text, intptr_t pos, intptr_t inserted, intptr_t deleted) = nullptr;
  // Receives the core's own debug lines (code page 932, ending in LF, as for debug_print).
  // Without it they go to the debug output (debug_print).
  void (*debug_line)(const char* line) = nullptr;
  // Asked before every allocation of the pool and of text buffers; false makes it fail.
  bool (*may_allocate)(size_t bytes) = nullptr;
};

// The process-wide hooks.
TextHooks& text_hooks();

}  // namespace qx
