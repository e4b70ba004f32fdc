// Packed timestamps: a UTC time to the even second in 32 bits, as the XCDATE, XEDATE and XYDATE
// fields hold it (bits 25-31 year - 2000, 21-24 month - 1, 16-20 day - 1, 11-15 hour,
// 5-10 minute, 0-4 second / 2).
#pragma once

#include <cstdint>

#include "core/text.h"
#include "os/ticks.h"

namespace qx {

// 0 for years outside 2000-2127, which the 7 bits of the year cannot hold.
uint32_t pack_timestamp(const os::SystemTime& utc);
// The current UTC time, packed.
uint32_t timestamp_now();
// The UTC fields of a packed timestamp (milliseconds 0).
os::SystemTime unpack_timestamp(uint32_t stamp);
// The file time (100-ns intervals since 1601 UTC) of a packed timestamp.
uint64_t timestamp_file_time(uint32_t stamp);
// Prints the stamp in local time as "%04d/%02d/%02d %02d:%02d:%02d" at the text's cursor;
// 0 (no date) prints nothing. Returns the bytes inserted.
intptr_t timestamp_print(Text* text, uint32_t stamp);

}  // namespace qx
