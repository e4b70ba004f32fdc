// A growing output buffer over a caller's std::string. Converters keep the write pointer and its
// limit in locals (so that the compiler holds them in registers) and ask for more room with
// ensure() before each character.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace qx {

class ByteSink {
 public:
  // Starts writing at the beginning of out (its old content is dropped), expecting about hint bytes.
  ByteSink(std::string& out, size_t hint) : out_(out) { out_.resize(hint < 64 ? 64 : hint); }
  unsigned char* begin() { return base(); }
  unsigned char* limit() { return base() + out_.size(); }
  // Grows the buffer so that k bytes fit after q (a pointer into it); moves q and limit along.
  void grow(unsigned char*& q, unsigned char*& limit, size_t k) {
    const size_t used = static_cast<size_t>(q - base());
    out_.resize(2 * out_.size() + k);
    q = base() + used;
    limit = base() + out_.size();
  }
  // Trims the string to what was written up to q.
  void finish(unsigned char* q) { out_.resize(static_cast<size_t>(q - base())); }

 private:
  unsigned char* base() { return reinterpret_cast<unsigned char*>(out_.data()); }
  std::string& out_;
};

// Makes room for k bytes at q.
inline void ensure(ByteSink& out, unsigned char*& q, unsigned char*& limit, size_t k) {
  if (static_cast<size_t>(limit - q) < k) out.grow(q, limit, k);
}

// Writes n bytes at q (room must be ensured) and returns the advanced pointer.
inline unsigned char* put_bytes(unsigned char* q, const void* s, size_t n) {
  std::memcpy(q, s, n);
  return q + n;
}

}  // namespace qx
