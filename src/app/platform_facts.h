// Facts about the system and the program's own place, recorded once at start-up and read
// everywhere (the settings choose their defaults from them).
#pragma once

namespace qx {

struct PlatformFacts {
  bool nt6 = false;                  // version 6 or later
  bool nt61 = false;                 // 6.1 or later
  bool meiryo_default = false;       // the default font is "メイリオ" rather than "ＭＳ ゴシック"
  bool nt63 = false;                 // 6.3 or later
  bool touch = false;                // a touch digitiser is ready
  bool under_program_files = false;  // the program lies inside the program-files folder
  bool setup_running = false;        // set by the setup run while it works
};

PlatformFacts& platform_facts();

// The version flags from the reported version; meiryo_probe answers for version 6.0, where the
// platform's font support has to be asked.
void apply_version(PlatformFacts* facts, unsigned major, unsigned minor, bool meiryo_probe);

// True when path lies inside folder: it is longer, begins with folder and goes on with a
// separator there (or folder ends in one). Single-byte letters compare without regard to case;
// double-byte characters compare exactly, so that a trail byte is never folded as a letter.
// Both are in the internal encoding.
bool path_under_folder(const char* path, const char* folder);

}  // namespace qx
