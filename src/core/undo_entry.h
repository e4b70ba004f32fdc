// Entry lines of the undo log: one insertion, deletion or caller entry written as one line, and
// read back. Deleted bytes that hold line ends are folded so that every entry stays one line.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"

namespace qx {

// Kinds of entries: bytes inserted, deleted, deleted in backward-delete mode, caller-defined.
inline constexpr char kUndoInsert = 'I';
inline constexpr char kUndoDelete = 'D';
inline constexpr char kUndoBackDelete = 'B';
inline constexpr char kUndoCaller = 'U';

struct UndoEntry {
  char kind = 0;
  bool odd = false;     // belongs to a group of odd parity (the line starts with '#')
  uint32_t pos = 0;     // where the change happened; the caller's value for kUndoCaller
  uint32_t length = 0;  // bytes inserted or deleted; bytes of data for kUndoCaller
  std::string payload;  // the deleted bytes or the caller's data, decoded
};

// Appends the entry's line, ending in CR LF, at the end of the log in one insertion; payload
// holds `length` bytes (ignored for insertions). Returns false when nothing could be appended.
bool undo_write_entry(Text* log, char kind, bool odd, uint32_t pos, uint32_t length, const char* payload);

// Parses one line of a log (without its line end). False when the line is not a valid entry,
// among others when the decoded payload's length differs from the entry's length.
bool undo_read_entry(const char* line, intptr_t n, UndoEntry* entry);

}  // namespace qx
