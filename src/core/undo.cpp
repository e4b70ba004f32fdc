// The undo state: recording entries, groups and their parity, trimming, and the replay that
// undo and redo share.
#include "core/undo.h"

#include <algorithm>

#include "core/ask.h"
#include "core/undo_entry.h"

namespace qx {
namespace {

constexpr intptr_t kLogSize = 65536;
constexpr int kEntriesBeforeViewStops = 9;

const char kLossMessage[] =
    "アンドゥバッファがオーバーフローしたので元に戻せません。\n"
    "このまま上書き保存すると文書の内容が失われる可能性があります";

UndoViewProc view_proc = nullptr;

Text* new_log() {
  Text* log = text_new();
  if (log && !text_reset_buffer(log, kLogSize, kLogSize)) {
    text_release(log);
    return nullptr;
  }
  return log;
}

// Copies [pos, pos + n) of a text's content, reading around the gap as text.h lays it out.
void copy_range(const Text* t, intptr_t pos, intptr_t n, std::string* out) {
  out->clear();
  if (!t->buf) return;
  const intptr_t before = std::min(n, std::max<intptr_t>(t->gap_start - pos, 0));
  out->append(t->buf + pos, static_cast<size_t>(before));
  out->append(t->buf + t->gap_end + (pos + before - t->gap_start), static_cast<size_t>(n - before));
}

intptr_t unmarked_length(const UndoState* s) {
  return text_length(s->undo_log) - s->marks;
}

void drop_log(UndoState* s, Text* log) {
  text_clear(log);
  if (log != s->undo_log) return;
  s->marks = 0;
  s->flags = static_cast<uint8_t>((s->flags | kUndoHistoryLost) & ~kUndoLossReported);
}

// Appends an entry to the log that receives entries now, with the current parity.
void append_entry(UndoState* s, char kind, intptr_t pos, intptr_t n, const char* payload) {
  ++s->changes;
  Text* log = (s->flags & kUndoToRedo) ? s->redo_log : s->undo_log;
  const bool odd = s->flags & kUndoParity;
  if ((kind != kUndoInsert && n > kUndoMaxDeletion) ||
      !undo_write_entry(log, kind, odd, static_cast<uint32_t>(pos), static_cast<uint32_t>(n), payload)) {
    // An entry that cannot be kept would make every older entry point at the wrong place.
    drop_log(s, log);
    return;
  }
  if (odd && log == s->undo_log) ++s->marks;
}

// Records a change of the text.
void record(UndoState* s, char kind, intptr_t pos, intptr_t n, const char* payload) {
  if (s->suspended) return;
  if (!(s->flags & (kUndoToRedo | kUndoRedoRunning))) {
    text_clear(s->redo_log);
    // The saved state lived in the redo history just forgotten: no undo can reach it again.
    if (unmarked_length(s) < s->saved_length) s->saved_length = -1;
  }
  append_entry(s, kind, pos, n, payload);
}

// Counts the lines of [0, n) of a log's content that begin with '#'.
intptr_t count_marks(const char* c, intptr_t n) {
  intptr_t marks = 0;
  for (intptr_t i = 0; i < n; ++i) {
    if (c[i] == '#' && (i == 0 || c[i - 1] == '\n')) ++marks;
  }
  return marks;
}

// Cuts the oldest groups of a log above the trim size, keeping a tail of whole groups of at
// least that size: the cut is the last group boundary (a change of parity between two lines)
// at or before the trim size from the end. A log that is one group is left alone. The search
// starts at that point, so a long log is not walked line by line after every group.
void trim(UndoState* s, Text* log) {
  const intptr_t len = text_length(log);
  if (len <= kUndoTrimSize) return;
  const char* c = text_contents(log);
  auto line_start = [c](intptr_t pos) {
    while (pos > 0 && c[pos - 1] != '\n') --pos;
    return pos;
  };
  intptr_t cut = line_start(len - kUndoTrimSize);
  while (cut > 0) {
    const intptr_t previous = line_start(cut - 1);
    if ((c[previous] == '#') != (c[cut] == '#')) break;
    cut = previous;
  }
  if (cut == 0) return;
  if (log == s->undo_log) s->marks -= count_marks(c, cut);
  text_set_pos(log, 0);
  text_delete(log, cut);
  if (log == s->undo_log) {
    s->saved_length = -1;
    s->flags = static_cast<uint8_t>((s->flags | kUndoHistoryLost) & ~kUndoLossReported);
  }
}

// Applies one entry to the text; false when the text refused the change.
bool apply(Text* text, const UndoEntry& e) {
  if (e.kind == kUndoCaller) return true;
  if (!text_set_pos(text, e.pos)) return false;
  const auto n = static_cast<intptr_t>(e.length);
  switch (e.kind) {
    case kUndoInsert:
      undo_text_deleting(text, e.pos, n);
      return text_delete(text, n) == n;
    case kUndoDelete:
      return text_insert_bytes(text, e.payload.data(), n) == n;
    default:  // kUndoBackDelete
      return text_append_bytes(text, e.payload.data(), n) == n;
  }
}

// Replays the newest group of `from` backwards; the changes it makes are recorded as one group
// of the other log.
int replay(Text* text, bool is_redo) {
  UndoState* s = undo_state(text);
  if (!s || (s->flags & (kUndoToRedo | kUndoRedoRunning))) return 0;
  Text* from = is_redo ? s->redo_log : s->undo_log;
  if (text_length(from) == 0) return 0;
  s->flags |= is_redo ? kUndoRedoRunning : kUndoToRedo;
  // Without a group of its own, the changes of consecutive undo steps would share one parity
  // and a redo would replay them all at once.
  undo_begin_group(text);
  int applied = 0;
  int parity = -1;
  bool view_stopped = false;
  UndoEntry e;
  while (intptr_t len = text_length(from)) {
    const char* c = text_contents(from);
    intptr_t start = len - 1;
    while (start > 0 && c[start - 1] != '\n') --start;
    if (len < 2 || c[len - 2] != '\r' || c[len - 1] != '\n' ||
        !undo_read_entry(c + start, len - 2 - start, &e)) {
      drop_log(s, from);
      break;
    }
    if (parity < 0) parity = e.odd;
    if (parity != e.odd) break;
    if (applied == kEntriesBeforeViewStops && view_proc && !view_stopped) {
      view_proc(text, false);
      view_stopped = true;
    }
    if (!apply(text, e)) break;
    text_set_pos(from, start);
    text_delete(from, len - start);
    if (from == s->undo_log && e.odd) --s->marks;
    if (e.kind != kUndoCaller) ++applied;
  }
  undo_end_group(text);
  if (view_stopped) view_proc(text, true);
  s->flags &= static_cast<uint8_t>(~(kUndoToRedo | kUndoRedoRunning));
  if (unmarked_length(s) == s->saved_length && !(s->flags & (kUndoHistoryLost | kUndoLossReported))) {
    text->flags &= ~kTextModified;
  }
  if ((s->flags & kUndoHistoryLost) && !(s->flags & kUndoLossReported)) {
    s->flags = static_cast<uint8_t>((s->flags | kUndoLossReported) & ~kUndoHistoryLost);
    ask_user(0, kLossMessage);
  }
  return applied;
}

}  // namespace

UndoState::~UndoState() {
  text_release(undo_log);
  text_release(redo_log);
}

void UndoState::text_deleting(Text* text, intptr_t pos, intptr_t n) {
  // A view may have announced this very deletion already, with its backward flag: keep that.
  if (pending_pos == pos && pending_length == n) return;
  undo_text_deleting(text, pos, n);
}

void UndoState::text_changed(Text*, intptr_t pos, intptr_t inserted, intptr_t deleted) {
  if (deleted > 0) {
    if (pending_pos == pos && pending_length == deleted) {
      record(this, pending_backward ? kUndoBackDelete : kUndoDelete, pos, deleted, pending_bytes.data());
    } else if (!suspended) {
      drop_log(this, redo_log);
      drop_log(this, undo_log);
    }
  }
  pending_pos = -1;
  pending_bytes.clear();
  if (inserted > 0) record(this, kUndoInsert, pos, inserted, nullptr);
}

bool undo_create(Text* text) {
  if (!text) return false;
  if (undo_state(text)) return true;
  auto* s = new UndoState;
  s->undo_log = new_log();
  s->redo_log = new_log();
  if (!s->undo_log || !s->redo_log) {
    delete s;
    return false;
  }
  text->undo = s;
  return true;
}

void undo_destroy(Text* text) {
  UndoState* s = undo_state(text);
  if (!s) return;
  text->undo = nullptr;
  delete s;
}

UndoState* undo_state(const Text* text) {
  return text ? dynamic_cast<UndoState*>(text->undo) : nullptr;
}

void undo_text_deleting(Text* text, intptr_t pos, intptr_t n, bool backward) {
  UndoState* s = undo_state(text);
  if (!s || n <= 0 || pos < 0 || pos + n > text_length(text)) return;
  s->pending_pos = pos;
  s->pending_length = n;
  s->pending_backward = backward;
  // Too large to be kept: announced all the same, so that it is refused as too large.
  if (n <= kUndoMaxDeletion && !s->suspended) {
    copy_range(text, pos, n, &s->pending_bytes);
  } else {
    s->pending_bytes.clear();
  }
}

void undo_record_caller(Text* text, uint32_t value, const void* data, intptr_t n) {
  UndoState* s = undo_state(text);
  if (!s || s->suspended || n < 0 || n > kUndoMaxDeletion) return;
  append_entry(s, kUndoCaller, value, n, static_cast<const char*>(data));
}

void undo_suspend(Text* text, bool suspend) {
  UndoState* s = undo_state(text);
  if (!s) return;
  if (suspend && s->suspended < UINT8_MAX) ++s->suspended;
  if (!suspend && s->suspended > 0) --s->suspended;
}

void undo_begin_group(Text* text) {
  UndoState* s = undo_state(text);
  if (!s) return;
  if (s->depth++ == 0) s->group_start = s->changes;
}

void undo_end_group(Text* text) {
  UndoState* s = undo_state(text);
  if (!s || s->depth == 0 || --s->depth > 0 || s->changes == s->group_start) return;
  s->flags ^= kUndoParity;
  trim(s, s->undo_log);
  trim(s, s->redo_log);
}

bool can_undo(const Text* text) {
  const UndoState* s = undo_state(text);
  return s && text_length(s->undo_log) > 0;
}

bool can_redo(const Text* text) {
  const UndoState* s = undo_state(text);
  return s && text_length(s->redo_log) > 0;
}

int undo(Text* text) {
  return replay(text, false);
}
int redo(Text* text) {
  return replay(text, true);
}

void undo_mark_saved(Text* text) {
  if (UndoState* s = undo_state(text)) s->saved_length = unmarked_length(s);
}

void set_undo_view_proc(UndoViewProc proc) {
  view_proc = proc;
}

}  // namespace qx
