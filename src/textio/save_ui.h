// The questions and status lines of saving: the seam through which the toolkit plugs in its
// character dialog, its changed-file dialog and its status bar. Without them nothing waits for a
// person: the dialogs answer with their default buttons and status lines go nowhere.
#pragma once

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

struct SaveUi {
  // The character dialog "Unicode特有文字があります" for a text holding characters that its
  // encoding cannot hold: returns UTF, UNI, UNIB, SJISEX, SJIS or JUMP, or 0 when cancelled.
  // preselected is the item the dialog starts on. Null: the preselected item is taken.
  Id (*choose_encoding)(Text* text, Id preselected, void* context) = nullptr;
  // The changed-file dialog "ファイルの日付" with its message: OK (reload), IGNORE (save anyway)
  // or CANCEL (kAskOk, kAskIgnore, kAskCancel of core/ask.h). Null: CANCEL, so that another
  // program's changes are neither overwritten nor dropped unasked.
  int (*file_changed)(Text* text, const char* message, void* context) = nullptr;
  // A line for the status bar.
  void (*status)(const char* line, void* context) = nullptr;
  void* context = nullptr;
  // The options: status messages while saving, and not checking for changes by other programs.
  bool status_messages = true;
  bool ignore_changed_files = false;
};

// The process-wide seam; set it at start-up.
SaveUi& save_ui();

// Shows a status line through the seam (nothing without a status handler).
void save_status(const char* line);

}  // namespace qx
