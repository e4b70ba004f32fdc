// The bytes that a text's file receives: the text's own bytes for the internal encodings, its
// content converted for the others.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/identifier.h"
#include "core/text.h"
#include "os/files.h"

namespace qx {

struct FileBytes {
  std::string_view parts[2];  // written one after the other
  std::string converted;      // holds the bytes of a conversion
  intptr_t replaced = 0;      // characters the encoding could not hold
  int64_t size() const { return static_cast<int64_t>(parts[0].size() + parts[1].size()); }
};

// Fills out for the text in the encoding. SJIS, SJISEX, ASCII and 0 take the two parts of the
// gap buffer as they stand, without copying; with replace_units the text is converted to SJIS
// instead, each extension unit becoming '?'. False when the conversion fails (a lead byte cut
// off at the end). The parts stay valid while the text is not changed.
bool text_file_bytes(Text* text, Id encoding, bool replace_units, FileBytes* out);

// Writes both parts to the file.
bool write_file_bytes(os::FileHandle file, const FileBytes& bytes);

}  // namespace qx
