// Strings carried by window messages. Inside the process a string travels as a text handed to the
// receiver, which claims it by its token; to another process it travels as groups of bytes packed
// into message parameters. Neither side trusts what arrives: tokens are looked up, not followed,
// and an assembled string has a size limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// Hands a text to a window of this process; takes the caller's reference. Returns the token to
// put in the message (non-zero), or 0 for a null text.
intptr_t hand_off_string(Text* text);
// The handed-off text of a token (the caller now owns the reference), or null for a token that
// was never handed out or was claimed already.
Text* claim_string(intptr_t token);
// Releases every text that no receiver claimed (shut-down).
void drop_unclaimed_strings();

// Up to four bytes as one group: the first byte most significant, a shorter group in the low bytes.
uint32_t pack_string_group(const char* bytes, size_t n);

struct StringPartMessage {
  unsigned message;  // kMsgStringStart or kMsgStringPart
  uint32_t wparam;
  uint32_t lparam;
};
// The messages that carry n bytes to another process: the start with the identifier and the first
// group, one part for every further eight bytes, and the end (the start message with 0, 0).
std::vector<StringPartMessage> string_part_messages(Id id, const char* bytes, size_t n);

// Puts a string from another process back together, one window at a time.
class StringAssembler {
 public:
  static constexpr size_t kMaxBytes = 32 * 1024;

  // Takes one message; true when it completed a string (its identifier and bytes are given out).
  // A string longer than kMaxBytes is dropped whole; a part without a start is ignored.
  bool feed(unsigned message, uint32_t wparam, uint32_t lparam, Id* id, std::string* out);

 private:
  void append_group(uint32_t group);

  Id id_ = 0;  // 0 while no string is open
  std::string bytes_;
  bool too_long_ = false;
};

}  // namespace qx
