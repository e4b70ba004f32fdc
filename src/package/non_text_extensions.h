// The extensions of files that the developer build never shows for review: a base list chosen
// by the active configuration, then the user's own, cached for a minute.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/identifier.h"

namespace qx {

// The configuration that selects the programmer's base list ".exe .ph"; every other
// configuration has ".bmp .jpg .jpeg .png".
inline constexpr Id kProgramConfiguration = QXID("PROG");

struct NonTextSettings {
  Id configuration = 0;         // the active configuration record's name
  std::string user_extensions;  // blank-separated, with their dots: ".pdf .zip"
};
using NonTextSettingsSource = NonTextSettings (*)();

// Where the settings come from (the application plugs its settings in); null: no settings.
// The cache is dropped so that the next question rebuilds the list.
void set_non_text_settings_source(NonTextSettingsSource source);

// True when extension (".exe") occurs in the list followed by its end, a blank or ';' (letters
// in either case). The list is rebuilt when now_ms is 60,000 ms or more past its last build.
bool is_non_text_extension(std::string_view extension, uint32_t now_ms);
// The same, at the system's tick count.
bool is_non_text_extension(std::string_view extension);

}  // namespace qx
