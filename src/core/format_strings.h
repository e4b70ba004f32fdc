// The formatter's string conversions that rewrite their argument: escaping ("%es") and the
// menu label of a path ("%ms").
#pragma once

#include <cstddef>

#include "core/format_output.h"

namespace qx {

// Every byte below 0x21 and every ASCII character but letters and digits as a backslash and
// two upper-case hexadecimal digits; characters of 0x80 and above copied whole.
void put_escaped(FormatOutput& out, const char* p, size_t n);

// The file name (cut to 24 bytes and "..." when it has 25 or more), BEL, then the folder (cut
// to 30 bytes and "..." when longer; its last separator dropped when it is longer than 3
// bytes), every '&' doubled so that a menu shows it. Lengths count the doubled ampersands, and
// cuts fall between whole characters, never inside a character or a doubled ampersand.
void put_path_label(FormatOutput& out, const char* p, size_t n);

}  // namespace qx
