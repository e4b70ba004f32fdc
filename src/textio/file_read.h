// Reading a file's bytes straight into a text's buffer.
#pragma once

#include <cstdint>

#include "core/text.h"
#include "os/files.h"

namespace qx {

// Replaces the text's content by length bytes of the open file from offset, read into a buffer
// of length + slack + 2 bytes in one piece: the slack forms the gap before the content (cursor
// at the content's start) or, with gap_after, after it. slack is the text's initial size, or
// 8,192 when it has none. False, with the text empty, when memory runs out or the read is short.
bool read_file_into_text(Text* text, os::FileHandle file, int64_t offset, int64_t length, bool gap_after);

}  // namespace qx
