// The block decoder on hostile bytes, and compress -> decompress on any input: the compressor must
// give exactly the plain scan's block, and the block must decode back to the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "package/codec.h"
#include "reference_compress.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The plain scan costs microseconds per byte: compare with it on inputs up to this size.
constexpr size_t kPlainScanLimit = 1 << 13;

void check(bool condition) {
  if (!condition) std::abort();
}

// Decodes block both ways; every buffer is exactly as large as it claims, so that the sanitizers
// see any access outside.
void decode(const Bytes& block) {
  Bytes out;
  const bool ok = qx::decompress(block.data(), block.size(), &out);
  qx::BlockHead head;
  if (!qx::read_block_head(block.data(), block.size(), &head)) {
    check(!ok);
    return;
  }
  auto exact = std::make_unique<uint8_t[]>(head.decompressed_length);
  check(qx::decompress_into(block.data(), block.size(), exact.get(), head.decompressed_length) == ok);
  if (ok) check(out.size() == head.decompressed_length && std::equal(out.begin(), out.end(), exact.get()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes input(data, data + size);

  // The input as a block, as it stands.
  decode(input);

  // The input as the token stream of a block with a head that passes the checks, so that the
  // decoder's loops see arbitrary tokens; the first two bytes choose the decompressed length.
  if (size >= 2) {
    Bytes block;
    block.reserve(qx::kBlockHeadSize + size - 2);  // no spare capacity past the end
    block.insert(block.end(), {qx::kBlockMagic0, qx::kBlockMagic1, 0, 0, 0, 0, 0, 0, 0, 0});
    block.insert(block.end(), input.begin() + 2, input.end());
    const uint64_t most = qx::max_decompressed_length(block.size());
    const uint32_t length = static_cast<uint32_t>((data[0] << 8 | data[1]) % (most + 1));
    for (int k = 0; k < 4; ++k) {
      block[2 + k] = static_cast<uint8_t>(block.size() >> (8 * k));
      block[6 + k] = static_cast<uint8_t>(length >> (8 * k));
    }
    decode(block);
  }

  // Compression: the plain scan's bytes, and back to the input.
  Bytes block, back;
  check(qx::compress(input.data(), input.size(), &block));
  if (size <= kPlainScanLimit) check(block == qx::reference::compress(input.data(), input.size()));
  check(qx::decompress(block.data(), block.size(), &back) && back == input);
  return 0;
}
