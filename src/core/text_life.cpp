// Creating, copying, referencing and releasing texts, and resetting their buffers.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/text_hooks.h"
#include "core/text_internal.h"
#include "os/thread.h"

namespace qx {
using namespace text_impl;

namespace {

// A new text with one reference holding the n bytes at p (none when p is null), cursor at the
// end. A text whose buffer cannot be had is still returned, without a buffer.
Text* make(intptr_t capacity, uint32_t kind, const char* p, intptr_t n) {
  // Null only when no slot is free and a new pool block cannot be allocated; the slot comes back
  // as a fresh Text{}, so every field not set here starts at its default.
  Text* t = slot_take();
  if (!t) return nullptr;
  t->refs = 1;
  t->flags = kind;
  if (!new_buffer(t, capacity)) {
    // The out-of-memory flag is set only when there was content to lose; an empty text without a
    // buffer simply reads as length 0.
    if (n > 0) t->flags |= kTextOutOfMemory;
    return t;
  }
  if (p && n > 0) {
    // Moving gap_start past the copied bytes makes them content. For a plain-string copy, capacity
    // equals n, so the gap is empty and no terminator is written below.
    std::memcpy(t->buf, p, static_cast<size_t>(n));
    t->gap_start = n;
    if (n < capacity) t->buf[n] = 0;
    set_cursor(t, n);
  }
  return t;
}

// The list is a text of fixed-width records whose leading bytes hold a text pointer. Each non-null
// pointer loses one reference, then the list itself is released. With a width smaller than a
// pointer, only the list is released. The field is cleared first, so the text no longer refers to
// the list while it goes.
void release_owned_texts(Text* t) {
  Text* list = t->owned_texts;
  t->owned_texts = nullptr;
  if (!list) return;
  const intptr_t w = list->record_width;
  if (w >= static_cast<intptr_t>(sizeof(Text*))) {
    const char* p = text_contents(list);
    // Only whole records are read: with width 8 and length 20, the records at 0 and 8 are read and
    // the last 4 bytes are skipped.
    for (intptr_t off = 0; off + w <= length(list); off += w) {
      Text* owned;
      std::memcpy(&owned, p + off, sizeof owned);
      if (owned) text_release(owned);
    }
  }
  text_release(list);
}

// The last reference is gone: hand the text to those who keep it, then free all it owns.
void tear_down(Text* t) {
  // History writing and the owner's DELETE and SAVE come before anything is freed, so they still
  // see the content, file name and owner.
  const TextHooks& hooks = text_hooks();
  const bool modified = t->flags & kTextModified;
  if ((t->flags & kTextHistory) && t->file_name && modified && hooks.write_history) hooks.write_history(t);
  const bool notify = (t->flags & kTextOwnerNotify) && t->owner_proc;
  if (notify) t->owner_proc(t, QXID("DELETE"), 0, 0);
  if ((t->flags & kTextSaveOnRelease) && modified) {
    // An owner that takes notifications is asked to save instead of the save hook; otherwise the
    // hook saves, if one is set.
    if (notify) {
      t->owner_proc(t, QXID("SAVE"), 0, 0);
    } else if (hooks.save) {
      hooks.save(t);
    }
  }
  std::free(t->help);
  t->help = nullptr;
  release_owned_texts(t);
  release_content(t);
  if (Text* index = t->line_index) {
    t->line_index = nullptr;
    text_release(index);
  }
  if (TextObserver* undo = t->undo) {
    t->undo = nullptr;
    undo->text_released(t);
  }
  t->view = nullptr;
  std::free(t->file_name);
  std::free(t->aux);
  std::free(t->view_data);
  // The lock is deleted only after every other part is gone. The slot is freed last because
  // slot_free overwrites the whole Text.
  delete t->cs;
  Text* child = t->child;
  t->child = nullptr;
  text_release(child);
  slot_free(t);
}

}  // namespace

namespace text_impl {

// Even without a close hook, the handle is reset to -1 and ownership cleared, so a second call
// closes nothing.
void release_content(Text* t) {
  drop_buffer(t);
  std::free(t->key_scratch);
  t->key_scratch = nullptr;
  if ((t->flags & kTextOwnsFile) && t->file_handle != -1) {
    if (auto close = text_hooks().close_file) close(t->file_handle);
    t->file_handle = -1;
    t->flags &= ~kTextOwnsFile;
  }
}

}  // namespace text_impl

Text* text_new() {
  return make(kSmallCapacity, 0, nullptr, 0);
}

Text* text_new_large() {
  return make(kLargeCapacity, kTextLarge, nullptr, 0);
}

// A null source gives an empty small text. A text source keeps only its large flag and gets at
// least its kind's default capacity: a 100-byte small text gets 250 bytes.
Text* text_copy(TextArg source) {
  if (!source.p) return text_new();
  if (Text* s = as_text(source)) {
    const bool large = s->flags & kTextLarge;
    const intptr_t len = length(s);
    const intptr_t cap = std::max(len, large ? kLargeCapacity : kSmallCapacity);
    return make(cap, s->flags & kTextLarge, text_contents(s), len);
  }
  const auto* p = static_cast<const char*>(source.p);
  const auto n = static_cast<intptr_t>(std::strlen(p));
  Text* t = make(n, 0, p, n);
  if (t) t->initial_size = t->growth_step = kSmallCapacity;
  return t;
}

// Null when text_field finds nothing; unlike make, the cursor ends at the start.
Text* text_from_field(TextArg source) {
  intptr_t n = 0;
  const char* p = text_field(source, &n);
  if (!p) return nullptr;
  Text* t = make(std::max(n, kSmallCapacity), 0, p, n);
  if (t) set_cursor(t, 0);
  return t;
}

Text* text_add_ref(Text* text) {
  if (!is_text(text)) return nullptr;
  os::Guard g(text->cs);
  // The count is a byte wide: a 256th reference would wrap it to 0 and free a live text.
  if (text->refs >= kMaxRefs) return nullptr;
  ++text->refs;
  return text;
}

// Null is ignored and a non-text pointer is only reported. The guard's scope ends before
// tear_down, which deletes the lock.
void text_release(Text* text) {
  if (!text) return;
  if (!is_text(text)) {
    report_invalid_handle(text);
    return;
  }
  {
    os::Guard g(text->cs);
    if (--text->refs > 0) return;
  }
  tear_down(text);
}

// Sizes count records in record mode: width 16 and initial_size 100 give 1600 bytes. The
// INTPTR_MAX/4/w bound keeps these products from overflowing. Existing content is discarded, which
// needs may_change, and is announced as a deletion of len bytes at 0. An initial_size of 0 leaves
// the text without a buffer and still succeeds.
bool text_reset_buffer(Text* text, intptr_t initial_size, intptr_t growth_step) {
  if (!text || initial_size < 0 || growth_step < 0) return false;
  os::Guard g(text->cs);
  const intptr_t w = is_record_mode(text) ? text->record_width : 1;
  if (initial_size > INTPTR_MAX / 4 / w || growth_step > INTPTR_MAX / 4 / w) return false;
  const intptr_t len = length(text);
  if (len > 0 && !may_change(text)) return false;
  drop_buffer(text);
  text->initial_size = initial_size * w;
  text->growth_step = growth_step * w;
  bool ok = true;
  if (text->initial_size > 0 && !new_buffer(text, text->initial_size)) {
    text->flags |= kTextOutOfMemory;
    ok = false;
  }
  if (len > 0) changed(text, 0, 0, len);
  return ok;
}

// Widths 0 and 1 leave record mode, which needs 2 or more; 1 makes insert_bytes take bytes
// unconverted. A text with content keeps its bytes, now read at the new width.
void text_set_record_width(Text* text, int width) {
  if (!text || width < 0) return;
  os::Guard g(text->cs);
  text->record_width = width;
  if (length(text) == 0) drop_buffer(text);
}

}  // namespace qx
