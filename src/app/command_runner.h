// Running the command list: each group of lines goes to the window of its application, as
// command messages framed by START 1 and START 0.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// The application windows as the runner sees them; the Windows side sends or posts the
// messages (1924 for commands, 1923 for strings).
class AppWindows {
 public:
  virtual ~AppWindows() = default;
  // An open window of the application to reuse, or null.
  virtual void* find_window(Id app) = 0;
  // Opens the application's window; null when the application has none in this program.
  // The window is expected to get START 1 (and SHOW unless show is the NOSHOW value) while it
  // opens.
  virtual void* open_window(Id app, int32_t show) = 0;
  virtual void command(void* window, Id id, int32_t value) = 0;
  virtual void string_command(void* window, Id id, const char* value) = 0;
  // A file argument for the application (window may be null).
  virtual void open_file(void* window, Id app, const char* path) = 0;
};

// Runs every group of the list; returns the window of the last group that produced one, or
// null when none did.
void* run_command_list(const Text* list, AppWindows& windows);

}  // namespace qx
