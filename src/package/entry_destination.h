// Where an installed entry goes inside the installation folder, decided by its name.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx {

struct EntryDestination {
  const char* subfolder;  // "", "textc\\system\\", "textc\\sample\\", "sample\\" or "imgw\\"
  bool fixed_time;        // samples carry kSampleFileTime instead of the entry's DATE
};

// 2008-07-28 00:00:00, the time every sample is installed with.
inline constexpr uint64_t kSampleFileTime = 128616768000000000ull;

// Fills out with the entry's destinations in installation order and returns their count (1 or
// 2: "txplugin.c" is both a sample source and a sample, "editor.txz" a sample and a program file).
int entry_destinations(std::string_view name, EntryDestination (&out)[2]);

}  // namespace qx
