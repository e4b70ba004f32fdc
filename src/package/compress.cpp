// Compressor: a greedy parse that takes at each position the match the format's scan picks (see
// match_finder.cpp) and packs the tokens most significant bit first.
#include <memory>

#include "package/codec.h"
#include "package/match_finder.h"

namespace qx {
namespace {

// Appends tokens of up to 17 bits to a zero-initialised buffer.
class TokenWriter {
 public:
  explicit TokenWriter(uint8_t* out) : out_(out) {}

  void put(uint32_t bits, int count) {
    pending_ = pending_ << count | bits;
    held_ += count;
    while (held_ >= 8) {
      held_ -= 8;
      out_[at_++] = static_cast<uint8_t>(pending_ >> held_);
    }
  }

  // Bytes written, counting the byte that holds the bit cursor: a last token that ends on a byte
  // boundary is still followed by one zero byte.
  size_t finish() {
    out_[at_++] = static_cast<uint8_t>(pending_ << (8 - held_));
    return at_;
  }

 private:
  uint8_t* out_;
  size_t at_ = 0;
  uint64_t pending_ = 0;  // only its low held_ bits are still to be written
  int held_ = 0;
};

void store_le32(uint8_t* p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}

}  // namespace

bool compress(const uint8_t* data, size_t size, std::vector<uint8_t>* block) {
  // All literals is the longest outcome; it must fit the 32-bit block length.
  const uint64_t worst = kBlockHeadSize + static_cast<uint64_t>(size) * kLiteralBits / 8 + 1;
  if (worst > 0xFFFFFFFEu) return false;

  std::vector<uint8_t> out(static_cast<size_t>(worst));
  out[0] = kBlockMagic0;
  out[1] = kBlockMagic1;
  store_le32(&out[6], static_cast<uint32_t>(size));

  auto finder = std::make_unique<MatchFinder>(data, size);
  TokenWriter tokens(&out[kBlockHeadSize]);
  for (size_t pos = 0; pos < size;) {
    const Match m = finder->find(pos);
    if (m.length) {
      tokens.put(1u << 16 | (m.length - kMinMatch) << 12 | (m.distance - kMinDistance), kMatchBits);
      pos += m.length;
    } else {
      tokens.put(data[pos], kLiteralBits);
      pos += 1;
    }
  }
  const size_t length = kBlockHeadSize + tokens.finish();
  store_le32(&out[2], static_cast<uint32_t>(length));
  out.resize(length);
  *block = std::move(out);
  return true;
}

}  // namespace qx
