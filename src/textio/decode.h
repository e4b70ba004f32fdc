// Conversion of file content from an external encoding to the internal encoding.
#pragma once

#include <cstddef>
#include <string>

#include "core/identifier.h"

namespace qx {

// Replaces out with data (in the given encoding) converted to the internal encoding. Characters
// that code page 932 lacks become extension units; malformed input becomes U+FFFD (itself an
// extension unit), except that UTF-8 continuation bytes without a lead byte are dropped.
// Shift-JIS, SJISEX, ASCII, 0 and unknown encodings are copied unchanged. Returns false, with out
// empty, only when a JIS two-byte code is cut off by the end of the data.
bool decode_bytes(const char* data, size_t size, Id encoding, std::string& out);

}  // namespace qx
