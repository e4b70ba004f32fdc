// File times (100-ns intervals since 1601-01-01 UTC) as the formatter prints them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

enum class FileTimeStyle {
  kMail,     // "%t":  local "14 Nov 2023 18:43:58 +0900"
  kUtc,      // "%gt": UTC "14 Nov 2023 09:43:58"
  kNumeric,  // "%yt": local "2023/11/14 18:43:58"
};

// Writes the file time in the style into out (at least 40 bytes) and returns the length.
// Local time is UTC − bias (minutes, counted as the operating system counts a time zone's
// bias: Japan is −540); the zone prints as the sign ('+' for a bias of 0 or less) and hhmm.
size_t format_file_time(char* out, uint64_t file_time, FileTimeStyle style, int32_t bias_minutes);

}  // namespace qx
