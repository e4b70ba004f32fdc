// The editor's entry in the list of HTML editors that the shell offers for ".htm" files, below
// the machine root.
#pragma once

#include <string>

namespace qx {

enum class HtmlEditorMode {
  kRemove = 0,
  kRegister = 1,
  kQuery = 2,
};

// Register: writes the entry's command for the editor program at editor_path (internal
// encoding) and reports to the status log, true; when it cannot be written, an OK box asks the
// user to run the program as administrator, false. Query: true when the entry exists. Remove:
// deletes the entry's keys from the command up, as long as each deletion succeeds; true when the
// entry is gone.
bool html_editor(HtmlEditorMode mode, const std::string& editor_path);

}  // namespace qx
