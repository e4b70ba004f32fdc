// Entry names: which names may become files, and which entries are stored as plain bytes.
#pragma once

#include <string_view>

namespace qx {

// True when name (code page 932) can only ever name a file inside the folder it is joined to:
// not empty, no path separator or drive colon, not "." or "..", no control character or
// character that a Windows file name cannot hold, no trailing dot or blank, and not a device
// name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension).
bool is_plain_file_name(std::string_view name);

// Whether name begins or ends with affix, ASCII letters of name compared in lower case (affix
// is written in lower case: ".png", "hc").
bool starts_with_folded(std::string_view name, std::string_view affix);
bool ends_with_folded(std::string_view name, std::string_view affix);

// The dictionaries "dic1a.ime" … "dic4a.ime": always stored as their bytes, even under ARC.
bool is_dictionary_entry(std::string_view name);

}  // namespace qx
