// The options that the setup window finds by looking at the raw process command line rather
// than at the command list: " -debug" (step trace), " -user" (user-only setup) and " -quiet"
// (an unattended run: no wizard, every question answered with its default button).
#pragma once

#include <string_view>

namespace qx {

struct StartOptions {
  bool debug = false;
  bool user = false;
  bool quiet = false;
};

// Exact, case-sensitive substring search with the leading blank included, so that an option at
// the very start of the line (where the program name belongs) does not count.
StartOptions read_start_options(std::u16string_view command_line);

}  // namespace qx
