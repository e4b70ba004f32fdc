// The undo log of a text: every insertion and deletion recorded as one line of a second text,
// grouped by a parity bit, replayed backwards by undo and forwards again by redo.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"

namespace qx {

// Bits of UndoState::flags.
enum UndoFlag : uint8_t {
  kUndoToRedo = 1u << 0,        // new entries go to the redo log (an undo runs)
  kUndoRedoRunning = 1u << 1,   // a redo runs
  kUndoHistoryLost = 1u << 2,   // entries were dropped
  kUndoLossReported = 1u << 3,  // the user was told of the loss
  kUndoParity = 1u << 4,        // parity of the current group
};

// Logs above this size are trimmed to whole groups after each outermost group.
inline constexpr intptr_t kUndoTrimSize = 384000;
// Deletions larger than this are not recorded: the log is dropped instead.
inline constexpr intptr_t kUndoMaxDeletion = 499999;

// Attached to a text through Text::undo; it hears every change of the text.
struct UndoState final : TextObserver {
  ~UndoState() override;
  void text_deleting(Text* text, intptr_t pos, intptr_t n) override;
  void text_changed(Text* text, intptr_t pos, intptr_t inserted, intptr_t deleted) override;
  void text_released(Text*) override { delete this; }

  Text* undo_log = nullptr;  // initial size and growth step 65,536
  Text* redo_log = nullptr;
  uint32_t changes = 0;      // incremented for every recorded entry
  uint8_t suspended = 0;     // nothing is recorded while non-zero
  uint8_t flags = 0;         // UndoFlag bits
  uint32_t depth = 0;        // nesting of open groups
  uint32_t group_start = 0;  // `changes` when the outermost open group began
  // The undo log's length at the last save, not counting the '#' group marks (redo rewrites the
  // same lines, but possibly with other marks); -1 when the saved state cannot be reached.
  intptr_t saved_length = 0;
  intptr_t marks = 0;  // lines of the undo log that begin with '#'
  // A deletion announced by undo_text_deleting, waiting for the text to report it.
  intptr_t pending_pos = -1;
  intptr_t pending_length = 0;
  bool pending_backward = false;
  std::string pending_bytes;
};

// Makes both logs and attaches the state; does nothing when the text has one. False when the
// state could not be made.
bool undo_create(Text* text);
// Detaches the state and releases both logs.
void undo_destroy(Text* text);
// The text's undo state, or null.
UndoState* undo_state(const Text* text);

// Announces a deletion of n bytes at pos while the bytes are still in the text, so that the
// log can keep them. Every deletion of the text announces itself (TextObserver::text_deleting);
// a view calls this first only to mark a deletion made in backward-delete mode.
void undo_text_deleting(Text* text, intptr_t pos, intptr_t n, bool backward = false);
// Records a caller-defined entry: a value and n bytes of data. Undo skips it.
void undo_record_caller(Text* text, uint32_t value, const void* data, intptr_t n);

// Suspends (true) or resumes (false) recording; the count never goes below 0.
void undo_suspend(Text* text, bool suspend);
// Groups nest; the changes of one outermost group are undone together.
void undo_begin_group(Text* text);
void undo_end_group(Text* text);

bool can_undo(const Text* text);
bool can_redo(const Text* text);
// Undoes (redoes) the newest group; returns the number of entries applied.
int undo(Text* text);
int redo(Text* text);
// Remembers the current state as the saved one: undoing back to it clears the modified flag.
void undo_mark_saved(Text* text);

// Told when a long replay stops the view's updating (false) and when it ends (true), so that
// the view redraws once.
using UndoViewProc = void (*)(Text* text, bool updating);
void set_undo_view_proc(UndoViewProc proc);

}  // namespace qx
