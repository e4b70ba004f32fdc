// Decoder of compressed blocks: checks the head against what the block can hold, then decodes the
// token stream without reading or writing outside either buffer.
#include <cstring>

#include "package/codec.h"

namespace qx {
namespace {

uint32_t load_le32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint64_t load_be64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return __builtin_bswap64(v);  // little-endian targets only
}

// Up to 24 bits starting at bit position bp, left-aligned in 32 bits; bytes at or past end read as 0.
uint32_t peek_bits_careful(const uint8_t* data, size_t end, size_t bp) {
  uint32_t v = 0;
  for (size_t k = 0; k < 4; ++k) {
    size_t at = (bp >> 3) + k;
    v = v << 8 | (at < end ? data[at] : 0);
  }
  return v << (bp & 7);
}

}  // namespace

uint64_t max_decompressed_length(uint64_t block_length) {
  if (block_length < kBlockHeadSize) return 0;
  // Tokens fill at most the bits after the head. A match needs three bytes before it, so the best
  // case is three literals, then matches of 18 bytes per 17 bits, then one literal if 9 bits are left.
  const uint64_t bits = (block_length - kBlockHeadSize) * 8;
  const uint64_t lead = kMinDistance * kLiteralBits;
  if (bits < lead) return bits / kLiteralBits;
  const uint64_t rest = bits - lead;
  return kMinDistance + rest / kMatchBits * kMaxMatch + (rest % kMatchBits >= kLiteralBits ? 1 : 0);
}

bool read_block_head(const uint8_t* data, size_t size, BlockHead* head) {
  if (size < kBlockHeadSize || data[0] != kBlockMagic0 || data[1] != kBlockMagic1) return false;
  const uint32_t block_length = load_le32(data + 2);
  const uint32_t decompressed_length = load_le32(data + 6);
  if (block_length < kBlockHeadSize || block_length > size) return false;
  if (decompressed_length > max_decompressed_length(block_length)) return false;
  head->block_length = block_length;
  head->decompressed_length = decompressed_length;
  return true;
}

bool decompress_into(const uint8_t* data, size_t size, uint8_t* out, size_t out_size) {
  BlockHead head;
  if (!read_block_head(data, size, &head) || out_size < head.decompressed_length) return false;
  const size_t end = head.block_length;
  const size_t want = head.decompressed_length;
  size_t bp = kBlockHeadSize * 8;  // bit position of the next token
  size_t o = 0;                    // bytes produced

  // Fast loop: while eight input bytes can be loaded at the token and a match's copy of 24 bytes
  // fits in the output.
  while ((bp >> 3) + 8 <= end && o + 24 <= want) {
    const uint64_t w = load_be64(data + (bp >> 3)) << (bp & 7);
    if (!(w >> 63)) {
      out[o++] = static_cast<uint8_t>(w >> 55);
      bp += kLiteralBits;
      continue;
    }
    const uint32_t v = static_cast<uint32_t>(w >> 47) & 0xFFFF;
    const size_t length = (v >> 12) + kMinMatch;
    const size_t distance = (v & 0xFFF) + kMinDistance;
    bp += kMatchBits;
    if (distance > o) return false;
    uint8_t* dst = out + o;
    const uint8_t* src = dst - distance;
    if (distance >= 8) {
      // Each 8-byte step reads only bytes already written: three steps cover the longest match.
      std::memcpy(dst, src, 8);
      std::memcpy(dst + 8, src + 8, 8);
      std::memcpy(dst + 16, src + 16, 8);
    } else {
      for (size_t k = 0; k < length; ++k) dst[k] = src[k];
    }
    o += length;
  }

  // Careful loop for the last tokens: a token starts only while a byte follows its first one, and
  // must end inside the block; output stops at the decompressed length.
  const size_t end_bits = end * 8;
  while ((bp >> 3) + 1 < end && o < want) {
    const uint32_t v = peek_bits_careful(data, end, bp);
    if (!(v >> 31)) {
      if (bp + kLiteralBits > end_bits) return false;
      out[o++] = static_cast<uint8_t>(v >> 23);
      bp += kLiteralBits;
      continue;
    }
    if (bp + kMatchBits > end_bits) return false;
    const uint32_t token = (v >> 15) & 0xFFFF;
    size_t length = (token >> 12) + kMinMatch;
    const size_t distance = (token & 0xFFF) + kMinDistance;
    bp += kMatchBits;
    if (distance > o) return false;
    if (length > want - o) length = want - o;  // bytes past the decompressed length are dropped
    for (size_t k = 0; k < length; ++k, ++o) out[o] = out[o - distance];
  }
  return o == want;
}

bool decompress(const uint8_t* data, size_t size, std::vector<uint8_t>* out) {
  out->clear();
  BlockHead head;
  if (!read_block_head(data, size, &head)) return false;
  out->resize(head.decompressed_length);
  if (!decompress_into(data, size, out->data(), out->size())) {
    out->clear();
    return false;
  }
  return true;
}

}  // namespace qx
