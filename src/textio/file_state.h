// What a text remembers about the file it was loaded from and is saved to, beyond the fields of
// the text itself: the file time it last saw, the load flags, a segment's place in its file and
// the state of the character dialog. Kept in the text's auxiliary block, freed with the text.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"

namespace qx {

struct TextFileState {
  uint32_t tag;            // marks the auxiliary block as this state
  uint32_t load_flags;     // the flags of the last text_load, for reloading
  uint64_t write_time;     // the file's last-write time when loaded or last saved (0: unknown)
  int64_t segment_start;   // a segment of a larger file: its offset in the file
  int64_t segment_length;  // and its length there when loaded or last saved
  bool segment;            // the text holds a segment, not a whole file
  bool skip_dialog;        // the user declined the character dialog: the save in progress stops
  bool header_jis;         // the header block's TAG field is JIS
};

// The state of a text; made (zeroed) on first use when create is set, else null when the text
// has none. Null for a null text, or when the block cannot be allocated.
TextFileState* text_file_state(Text* text, bool create = true);

// Records the text's file name (an owned copy; the text frees it). False when out of memory.
bool text_set_file_name(Text* text, const std::string& name);

// A document text is one shown in an editing view: it gets the status lines, backups and the
// character dialog when saved.
inline bool is_document(const Text* text) {
  return text && text->view;
}

// Owner notification: with the first bit the owner takes loads and saves itself (LOAD, SAVE,
// SAVETO); with either bit it is told when they are done (LOADED, SAVED).
inline bool owner_takes(const Text* text) {
  return (text->flags & kTextOwnerNotify1) && text->owner_proc;
}
inline bool owner_told(const Text* text) {
  return (text->flags & kTextOwnerNotify) && text->owner_proc;
}

}  // namespace qx
