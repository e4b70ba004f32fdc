// Compression codec of the package archive: LZSS blocks with a 4098-byte window and 9/17-bit tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

// A block is a 10-byte head (the two magic bytes, the block length and the decompressed length,
// 32-bit little-endian) and a stream of tokens read from the most significant bit of each byte down.
inline constexpr uint8_t kBlockMagic0 = 0x0D;  // the characters CR and '?'
inline constexpr uint8_t kBlockMagic1 = 0x3F;
inline constexpr size_t kBlockHeadSize = 10;

// Literal token: a 0 bit and the byte. Match token: a 1 bit, 4 bits of length - 3, 12 bits of
// distance - 3.
inline constexpr int kLiteralBits = 9;
inline constexpr int kMatchBits = 17;
inline constexpr uint32_t kMinMatch = 3;
inline constexpr uint32_t kMaxMatch = 18;
inline constexpr uint32_t kMinDistance = 3;
inline constexpr uint32_t kMaxDistance = 4098;

struct BlockHead {
  uint32_t block_length;         // bytes of the whole block, head included
  uint32_t decompressed_length;  // bytes that the block decodes to
};

// Reads the head of the block at data, of which size bytes are readable; false unless the magic
// bytes are there, the block fits in size bytes and can produce its decompressed length.
bool read_block_head(const uint8_t* data, size_t size, BlockHead* head);

// The most bytes that a block of block_length bytes can decode to (0 below the head's size).
uint64_t max_decompressed_length(uint64_t block_length);

// Compresses size bytes into a new block in *block; false (and *block untouched) when the input is
// too long for the block's 32-bit lengths.
bool compress(const uint8_t* data, size_t size, std::vector<uint8_t>* block);

// Decodes the block at data (size bytes readable) into out, which has room for out_size bytes;
// writes exactly the decompressed length and nothing beyond it. False for a malformed or truncated
// block or a buffer too small, with partial output left in out.
bool decompress_into(const uint8_t* data, size_t size, uint8_t* out, size_t out_size);

// Decodes the block at data (size bytes readable) into *out; false (and *out empty) for a malformed
// or truncated block.
bool decompress(const uint8_t* data, size_t size, std::vector<uint8_t>* out);

}  // namespace qx
