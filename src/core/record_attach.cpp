// The list of attached texts: a record-mode text of handles, one pointer-sized record each.
#include "core/record_attach.h"

#include <cstring>

namespace qx::record_impl {
namespace {

// Each list entry is the raw bytes of one Text pointer, so the record width equals the pointer
// size.
constexpr intptr_t kWidth = sizeof(Text*);

// Position of the handle in the list, or -1.
intptr_t find(Text* list, uintptr_t handle) {
  // A zero handle never matches, so a field reading 0 is never taken for an attached text.
  if (!list || handle == 0) return -1;
  const char* p = text_contents(list);
  const intptr_t n = text_length(list);
  // Only whole entries are compared, and a trailing partial entry is ignored; memcpy reads entries
  // that may not be aligned.
  for (intptr_t pos = 0; pos + kWidth <= n; pos += kWidth) {
    uintptr_t entry;
    std::memcpy(&entry, p + pos, kWidth);
    if (entry == handle) return pos;
  }
  return -1;
}

}  // namespace

bool attach_text(Text* record, Text* text) {
  if (!record || !is_text(text) || text == record) return false;
  // The list is made at the first attach and kept on the record.
  if (!record->owned_texts) {
    Text* list = text_new();
    if (!list) return false;
    text_set_record_width(list, static_cast<int>(kWidth));
    record->owned_texts = list;
  }
  // The reference is taken before appending and released if the append writes fewer bytes, which
  // keeps the count balanced. Attaching one text twice adds two entries and two references.
  if (!text_add_ref(text)) return false;
  Text* list = record->owned_texts;
  text_to_end(list);
  if (text_append(list, reinterpret_cast<const char*>(&text)) != kWidth) {
    text_release(text);
    return false;
  }
  return true;
}

Text* attached_text(Text* record, uintptr_t handle) {
  if (!record || find(record->owned_texts, handle) < 0) return nullptr;
  return reinterpret_cast<Text*>(handle);
}

bool detach_text(Text* record, uintptr_t handle) {
  if (!record) return false;
  Text* list = record->owned_texts;
  const intptr_t pos = find(list, handle);
  // The first matching entry's bytes are deleted before the reference is released. A text attached
  // twice needs two detaches.
  if (pos < 0 || !text_set_pos(list, pos) || text_delete(list, kWidth) != kWidth) return false;
  text_release(reinterpret_cast<Text*>(handle));
  return true;
}

}  // namespace qx::record_impl
