// Conversion of internal text to an external encoding for writing.
#pragma once

#include <cstddef>
#include <string>

#include "core/identifier.h"

namespace qx {

// Replaces out with data (internal encoding) converted to the given encoding. Unless no_mark is
// set, UNI starts with FF FE, UNIBE with FE FF and UTFB with EF BB BF; UTF and UNIB never carry a
// mark. Characters the encoding cannot hold become '?' (Shift-JIS, EUC, JIS) or are deleted
// (Western); *lost, when given, receives their count. Extension units travel unchanged into the
// Unicode encodings. SJISEX, ASCII, 0 and unknown encodings are copied unchanged. Returns false,
// with out empty, when a lead byte is cut off by the end of the data (Shift-JIS, EUC, JIS).
bool encode_bytes(const char* data, size_t size, Id encoding, bool no_mark, std::string& out,
                  size_t* lost = nullptr);

}  // namespace qx
