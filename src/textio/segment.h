// Texts that hold a segment of a larger file: loaded from a range of the file and written back
// into that range, the rest of the file moving up or down with it.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"
#include "textio/file_bytes.h"

namespace qx {

// Loads length bytes of the file from offset into the text (raw, like text_load without a lock)
// and marks the text as holding that segment. Returns 1 on success; 0 when the file cannot be
// opened or the range lies beyond its end.
int text_load_segment(Text* text, TextArg path, int64_t offset, int64_t length);

// Writes the segment's new bytes into its place in the file at path: the bytes before it and
// after it are carried over, through one buffer of 1,048,576 bytes, with the progress in percent
// on the status bar. The whole file is rebuilt beside the old one and replaces it, so that a
// failure part way leaves the old file whole. Records the segment's new length on success.
bool save_segment(Text* text, const std::u16string& path, const FileBytes& bytes);

}  // namespace qx
