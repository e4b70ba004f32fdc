// The program's settings text: a header record in the user configuration folder with the
// system settings (FOLDER, BACKUP) and the shell's own (QXNAME, QXICON, TRACE, key repeat, CHECK).
#pragma once

#include "app/app_settings.h"
#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// Where the settings text lives: the installation's settings file as the user configuration
// folder holds it (beside the program, or the per-user copy when the program lies under the
// program-files folder).
inline constexpr char kSettingsTextPath[] = "qxcfg://idsystem.sys";

// The longest stored command line (QXNAME) that is believed, in bytes.
inline constexpr size_t kStoredCommandLineMax = 80;

// A new text holding the settings file at path; an empty one when the file is missing or cannot
// be read, so that the defaults hold and a setting can still be made and saved. Null only when
// no text can be made.
Text* load_settings_text(const char* path);

// Writes the whole text to path through a temporary file that then replaces it; false when that
// fails (the old file stays).
bool save_settings_text(Text* settings, const char* path);

// The shell's settings of the record into out; absent fields leave out's values alone.
//   QXNAME  a stored command line, cut to 80 bytes at a character boundary
//   QXICON  1: keep the resident icon
//   TRACE   1: every message goes to the report
//   KEYREP  1: held keys repeat (Page Up/Down and arrows), 2: every key but Ctrl and Alt
//   KEYDL1, KEYDL2  the first and the further repeat delays in ms (kept when not positive)
void read_app_settings(Text* record, AppSettings* out);

// Switches the integer setting name between 0 and 1 and saves the text to path. Returns the new
// value; the setting keeps it for this run even when the save fails (*saved says which).
int toggle_setting(Text* settings, Id name, const char* path, bool* saved);

}  // namespace qx
