// Detection of a text file's encoding from its raw bytes.
#pragma once

#include <cstddef>

#include "core/identifier.h"

namespace qx {

// The encoding of raw file content: kEncodingUni, kEncodingUniBE, kEncodingUniB, kEncodingUtfB,
// kEncodingAscii, kEncodingJis, kEncodingSjis, kEncodingEuc, kEncodingUtf, kEncodingEuro, or 0
// when undetermined (empty, or possibly EUC and possibly Shift-JIS).
Id detect_encoding(const char* data, size_t size);

// True when the bytes up to the end (or a 0x1A byte) form UTF-8 sequences of two to four bytes;
// after 100 three-byte sequences the answer is yes without looking further.
bool passes_utf8_check(const unsigned char* data, size_t size);

}  // namespace qx
