// Saving a text: status lines, the lock let go and taken again, the backup, the character dialog
// and the write in the recorded encoding.
#include "textio/text_save.h"

#include <string>

#include "core/format.h"
#include "core/path.h"
#include "os/files.h"
#include "textio/backup.h"
#include "textio/char_dialog.h"
#include "textio/file_bytes.h"
#include "textio/file_state.h"
#include "textio/file_write.h"
#include "textio/save_ui.h"
#include "textio/segment.h"
#include "textio/text_load.h"

namespace qx {
namespace {

// Progress lines of a document's save, when the status messages option is on.
void document_status(Text* text, const char* line) {
  if (is_document(text) && save_ui().status_messages) save_status(line);
}

// Writes the text to path after the character dialog, as the whole file or as its segment of
// it; false when the dialog stopped the save or the file could not be written.
bool write_text(Text* text, const std::u16string& path, bool as_segment) {
  bool replace_units = false;
  if (!run_character_dialog(text, &replace_units)) return false;
  FileBytes bytes;
  if (!text_file_bytes(text, text->encoding, replace_units, &bytes)) return false;
  const bool ok =
      as_segment
          ? save_segment(text, path, bytes)
          : write_file_safely(path.c_str(), [&](os::FileHandle f) { return write_file_bytes(f, bytes); });
  if (ok && replace_units) {
    char line[40];
    format_to_buffer(line, "%d個置換しました", bytes.replaced);
    save_status(line);
  }
  return ok;
}

void backup_before_save(Text* text, const std::u16string& path) {
  if (!is_document(text) || backup_setting().value == 0 || !(text->flags & kTextModified)) return;
  if (make_backup(text) || !os::path_exists(path.c_str())) return;
  char line[600];
  format_to_buffer(line, "バックアップが作成できませんでした:\n\t%s\n", text->file_name);
  save_status(line);
}

}  // namespace

int text_save_as(Text* text, TextArg path) {
  if (!text) return 0;
  if (owner_takes(text)) {
    return text->owner_proc(text, QXID("SAVETO"), reinterpret_cast<intptr_t>(path.p), 0) ? 1 : 0;
  }
  const std::u16string native = resolve_path(path);
  if (native.empty()) return 0;
  return write_text(text, native, false) ? 1 : 0;
}

int text_save(Text* text) {
  if (!text) return 0;
  if (owner_takes(text)) return text->owner_proc(text, QXID("SAVE"), 0, 0) ? 1 : 0;
  document_status(text, "保存中...");
  const std::u16string path = text->file_name ? resolve_path(text->file_name) : std::u16string();
  bool ok = false;
  if (!path.empty()) {
    // The text's own lock would keep the backup from reading the file and the new content from
    // replacing it.
    const bool held = text->file_handle != os::kNoFile;
    const int lock_mode = text->lock_mode;
    text_close_held_file(text);
    backup_before_save(text, path);
    const TextFileState* state = text_file_state(text, false);
    ok = write_text(text, path, state && state->segment);
    if (held) {
      const os::FileHandle again = os::open_file(path.c_str(), os::FileMode::kRead, lock_share(lock_mode));
      if (again != os::kNoFile) {
        text->file_handle = again;
        text->flags |= kTextOwnsFile;
      } else {
        text->flags |= kTextNoLock;
      }
    }
  }
  if (ok) {
    os::FileInfo info;
    TextFileState* state = text_file_state(text);
    if (state && os::file_info(path.c_str(), &info)) state->write_time = info.write_time;
    text->flags &= ~(kTextModified | kTextNewFile);
    if (owner_told(text)) text->owner_proc(text, QXID("SAVED"), 0, 0);
    document_status(text, "保存しました");
  } else if (is_document(text)) {
    save_status("保存に失敗しました");
  }
  return ok ? 1 : 0;
}

}  // namespace qx
