// The settings the shell runs with. Start-up applies them to the toolkit; until the settings
// store fills them, these defaults hold.
#pragma once

#include <string>

namespace qx {

struct AppSettings {
  bool resident_icon = false;      // QXICON: a separate instance shows the resident icon
  bool single_document = false;    // open each document in a new process
  bool files_open_editor = false;  // window mode: a leading file argument makes EDMDI1 the default
  bool scroll_to_jump = false;     // SCRJMP follows a jump line
  bool crash_guard = true;         // frames run their handling inside the crash guard
  bool sounds = false;             // message boxes sound
  bool key_repeat = false;         // held keys repeat through the main timer window
  bool repeat_all_keys = false;
  unsigned repeat_first = 400, repeat_next = 50;
  bool trace = false;          // every message goes to the report
  std::string qx_name;         // QXNAME: a stored command line ("@qx ...")
  bool zero_selector = false;  // "@0" was given on the command line
};

AppSettings& app_settings();

}  // namespace qx
