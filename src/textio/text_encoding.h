// Encodings at the level of texts: detecting a loaded file's encoding, converting its content to
// the internal encoding and back to an external one for writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// The encoding of the text's raw content (see detect.h); 0 when undetermined.
Id detect_encoding(Text* text);

// A new text holding count bytes of the encoding converted to the internal encoding (initial
// size count, growth step half of it), cursor at the start; null when the conversion fails (a
// JIS code cut off at the end) or the text cannot be made.
Text* decode_bytes(const char* bytes, intptr_t count, Id encoding);

// Replaces the text's content, given in the encoding, by its internal form; the cursor goes to
// the start. Nothing is done for SJIS, SJISEX, ASCII and 0. False, with the content as it was,
// when the conversion fails.
bool convert_to_internal(Text* text, Id encoding);

// The text command SJIS: detects the encoding of a freshly loaded text, converts it and records
// it in the text for saving. A text that was unmodified stays unmodified. Returns the encoding.
Id convert_loaded_text(Text* text);

// A new text holding count bytes of internal text in the external encoding (a mark at the start
// of UNI, UNIBE and UTFB unless no_mark); null when a lead byte is cut off at the end (SJIS, EUC,
// JIS). *replaced, when given, receives the count of characters the encoding could not hold.
// Western output that drops characters says so on the debug output.
Text* encode_text(const char* bytes, intptr_t count, Id encoding, bool no_mark, intptr_t* replaced = nullptr);

// Converts the text in place to the external encoding (with its mark); nothing is done for SJIS,
// SJISEX, ASCII and 0. False, with the content as it was, when the conversion fails.
bool convert_to_external(Text* text, Id encoding);

// encode_bytes (encode.h), telling the debug output when Western output had to drop characters.
bool encode_bytes_reporting(const char* bytes, size_t count, Id encoding, bool no_mark, std::string& out,
                            size_t* lost);

// True for the encodings whose files are the text's own bytes: SJIS, SJISEX, ASCII and 0.
bool is_internal_encoding(Id encoding);

}  // namespace qx
