// The command list: what the command line asks for, as a text of lines grouped by application
// window. Each line is a kind word, a TAB and TAB-separated fields ("app\tcab", "sw\tuninst\t0").
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

enum class CommandKind : uint8_t {
  kApp,           // "app\t%id": starts the group of lines addressed to that application
  kShow,          // "show\t%d": the show command of the group's window
  kSwitch,        // "sw\t%id\t%d", or "sw\t%id" without value: a command message
  kSwitchString,  // "swstr\t%id\t%s": a string message
  kFile,          // "file\t%s": a file argument
};

struct Command {
  CommandKind kind = CommandKind::kApp;
  Id id = 0;              // kApp, kSwitch, kSwitchString
  int32_t value = 0;      // kShow, kSwitch
  bool has_value = true;  // kSwitch: false writes the short form (value 0)
  std::string str;        // kSwitchString, kFile (code page 932)
};

inline Command make_command(CommandKind kind, Id id = 0, int32_t value = 0, std::string str = {}) {
  Command c;
  c.kind = kind;
  c.id = id;
  c.value = value;
  c.str = std::move(str);
  return c;
}

// Appends the command's line at the end of the list; false when the text could not take it.
bool append_command(Text* list, const Command& command);

// Reads one line (without its line end); false when it is not a command line.
bool read_command(const char* line, intptr_t length, Command* out);

}  // namespace qx
