// Strings in window messages: the registry of handed-off texts and the byte-group protocol.
#include "ui/string_messages.h"

#include <algorithm>

#include "os/thread.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

// The lock and the list are heap-allocated and never deleted, so they stay usable however late
// shut-down code calls in.
os::CriticalSection& handoff_lock() {
  static auto* lock = new os::CriticalSection;
  return *lock;
}
std::vector<Text*>& handed_off() {
  static auto* texts = new std::vector<Text*>;
  return *texts;
}

}  // namespace

// The token is the text's own pointer value. It is only honoured while it is in the list, so a
// stale or made-up token never reaches a Text.
intptr_t hand_off_string(Text* text) {
  if (!text) return 0;
  os::Guard guard(&handoff_lock());
  handed_off().push_back(text);
  return reinterpret_cast<intptr_t>(text);
}

Text* claim_string(intptr_t token) {
  os::Guard guard(&handoff_lock());
  auto& texts = handed_off();
  const auto it = std::find(texts.begin(), texts.end(), reinterpret_cast<Text*>(token));
  // hand_off_string never stores null, so token 0 is refused here explicitly instead of being
  // looked up.
  if (token == 0 || it == texts.end()) return nullptr;
  Text* text = *it;
  texts.erase(it);
  return text;
}

void drop_unclaimed_strings() {
  // The list is emptied under the lock, and the texts are released after the lock is left, so
  // text_release never runs while it is held.
  std::vector<Text*> texts;
  {
    os::Guard guard(&handoff_lock());
    texts.swap(handed_off());
  }
  for (Text* t : texts) text_release(t);
}

uint32_t pack_string_group(const char* bytes, size_t n) {
  uint32_t group = 0;
  // Example: "AB" (n 2) gives 0x4142. At most the first four bytes count; a fifth and later are
  // ignored.
  for (size_t i = 0; i < n && i < 4; ++i) group = group << 8 | static_cast<unsigned char>(bytes[i]);
  return group;
}

// Example, n 11: the start carries bytes 0–3, one part carries 4–7 in wparam and 8–10 in lparam,
// then comes the end. With n 0 the start carries group 0.
std::vector<StringPartMessage> string_part_messages(Id id, const char* bytes, size_t n) {
  std::vector<StringPartMessage> out;
  const size_t first = std::min<size_t>(n, 4);
  out.push_back({kMsgStringStart, id, pack_string_group(bytes, first)});
  for (size_t at = first; at < n; at += 8) {
    const size_t left = n - at;
    out.push_back({kMsgStringPart, pack_string_group(bytes + at, std::min<size_t>(left, 4)),
                   left > 4 ? pack_string_group(bytes + at + 4, std::min<size_t>(left - 4, 4)) : 0});
  }
  // The end is a start with identifier 0; feed reads it as the close of the open string.
  out.push_back({kMsgStringStart, 0, 0});
  return out;
}

void StringAssembler::append_group(uint32_t group) {
  // The bytes of a string are never 0: zero bytes are the padding of a short group.
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>(group >> shift & 0xFF);
    if (!c) continue;
    // Once the limit is reached, every later group of the same string sets the flag again and adds
    // nothing.
    if (bytes_.size() >= kMaxBytes) {
      too_long_ = true;
      return;
    }
    bytes_ += c;
  }
}

// A start with a non-zero identifier always opens a string, replacing any open one. Parts and the
// end count only while a string is open.
bool StringAssembler::feed(unsigned message, uint32_t wparam, uint32_t lparam, Id* id, std::string* out) {
  if (message == kMsgStringStart && wparam != 0) {
    // A new string; one left unfinished by its sender is given up.
    id_ = wparam;
    bytes_.clear();
    too_long_ = false;
    append_group(lparam);
    return false;
  }
  if (id_ == 0) return false;
  if (message == kMsgStringPart) {
    append_group(wparam);
    append_group(lparam);
    return false;
  }
  // Any other message is ignored. With a string open, a start with wparam 0 is its end.
  if (message != kMsgStringStart) return false;
  const Id done = id_;
  id_ = 0;
  // An over-long string is discarded whole, and the caller sees false, as for an unfinished one.
  if (too_long_) {
    bytes_.clear();
    return false;
  }
  *id = done;
  out->swap(bytes_);
  bytes_.clear();
  return true;
}

}  // namespace qx
