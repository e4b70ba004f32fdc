// The view's save command: asks before overwriting another program's changes and read-only
// files, then saves.
#include "textio/save_checks.h"

#include <string>

#include "core/ask.h"
#include "core/format.h"
#include "core/path.h"
#include "os/files.h"
#include "textio/file_state.h"
#include "textio/save_ui.h"
#include "textio/text_load.h"
#include "textio/text_save.h"

namespace qx {
namespace {

enum class Changed { kSave, kStop };

// The changed-file check of a watched text.
Changed check_changed(Text* text, const std::u16string& path) {
  const SaveUi& ui = save_ui();
  const TextFileState* state = text_file_state(text, false);
  os::FileInfo info;
  // The save goes ahead unasked when the text is not watched, changed files are ignored, no write
  // time was recorded, file_info fails, or the file's time still matches.
  if (!(text->flags & kTextWatchFile) || ui.ignore_changed_files || !state || !state->write_time ||
      !os::file_info(path.c_str(), &info) || info.write_time == state->write_time) {
    return Changed::kSave;
  }
  char message[600];
  format_to_buffer(message, "\nファイルが他アプリで編集されています\n%cs\n", text->file_name);
  // Without a file_changed handler the answer counts as cancel, which stops the save.
  const int answer = ui.file_changed ? ui.file_changed(text, message, ui.context) : kAskCancel;
  // OK reloads the other program's version and stops this save; only Ignore saves over it.
  if (answer == kAskOk) text_reload(text);
  return answer == kAskIgnore ? Changed::kSave : Changed::kStop;
}

bool confirm(const char* format, const char* name) {
  char message[600];
  format_to_buffer(message, format, name);
  // True only on an explicit OK; No is the default answer.
  return ask_user(1 | kAskNoIsDefault, message) == kAskOk;
}

}  // namespace

int save_with_checks(Text* text) {
  if (!text || !text->file_name) return 0;
  const std::u16string path = resolve_path(text->file_name);
  if (check_changed(text, path) == Changed::kStop) return 0;
  TextFileState* state = text_file_state(text);
  // Cleared first, so that only a decline during this save counts.
  if (state) state->skip_dialog = false;
  int ok = text_save(text);
  bool declined = state && state->skip_dialog;
  os::FileInfo info;
  // A retry is tried only for a failure the user did not choose, on an existing file that is not a
  // folder.
  if (!ok && !declined && os::file_info(path.c_str(), &info) && !info.is_directory()) {
    const uint32_t in_the_way = info.attributes & (os::kAttrReadOnly | os::kAttrHidden);
    // A hidden file is retried without asking; a read-only one needs two confirmations.
    bool go_on = in_the_way != 0;
    if (info.attributes & os::kAttrReadOnly) {
      go_on = confirm("%s\nはリードオンリーファイルです。\n強制的に保存しますか？", text->file_name) &&
              confirm("%s\nはリードオンリーファイルです。\n本当に上書きしてよいですか？", text->file_name);
      if (!go_on) {
        // A refusal counts as declined, so no failure message follows.
        declined = true;
        if (state) state->skip_dialog = true;
      }
    }
    if (go_on && os::set_file_attributes(path.c_str(), info.attributes & ~in_the_way)) {
      ok = text_save(text);
      // The original attributes are restored whether or not the second save worked.
      os::set_file_attributes(path.c_str(), info.attributes);
      declined = state && state->skip_dialog;
    }
  }
  if (!ok && !declined) {
    char message[600];
    format_to_buffer(message, "%s\n保存できません", text->file_name);
    ask_user(0, message);
  }
  return ok;
}

}  // namespace qx
