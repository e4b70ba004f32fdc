// Turning the program's command line (code page 932) into the command list.
#pragma once

#include "core/text.h"

namespace qx {

// Option bits of parse_command_line.
inline constexpr unsigned kCommandDefaultGroup = 1;  // put a default application group in front when needed
inline constexpr unsigned kCommandSkipProgram = 2;   // the first token is the program name
inline constexpr unsigned kCommandFileEditor = 8;    // a leading file argument makes EDMDI1 the default

// What the parser needs from the rest of the program. Every member may be left empty.
struct CommandLineEnv {
  // True when the path names an existing file. Without it nothing exists, so an absolute path
  // split at blanks is never rejoined.
  bool (*file_exists)(const char* path, void* context) = nullptr;
  // Normalises a file argument in place ("." and ".." components).
  void (*normalise_path)(Text* path, void* context) = nullptr;
  void* context = nullptr;
  bool scroll_to_jump = false;  // the settings ask to scroll to a jump line (SCRJMP after JMPARA)
};

struct ParsedCommandLine {
  Text* list = nullptr;        // the command list (the caller releases it); null when out of memory
  bool zero_selector = false;  // "@0" was given: the caller sets its settings flag
};

// Parses line with the process's show flag. Tokens that cannot be read are dropped.
ParsedCommandLine parse_command_line(const char* line, int show, unsigned options, const CommandLineEnv& env);

}  // namespace qx
