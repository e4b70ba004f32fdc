// The decoders of each external encoding, behind decode_bytes. Each writes from q into out and
// returns the end of what it wrote, or null on failure.
#pragma once

#include <cstddef>

#include "textio/byte_sink.h"

namespace qx {

unsigned char* decode_euc(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q);
unsigned char* decode_jis(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q);
unsigned char* decode_utf8(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q);
unsigned char* decode_utf16(const unsigned char* b, size_t n, bool big_endian, ByteSink& out,
                            unsigned char* q);
unsigned char* decode_western(const unsigned char* b, size_t n, ByteSink& out, unsigned char* q);

// Copies the run of bytes below 0x80 that starts at b[i]; returns the index after it.
inline size_t copy_ascii_run(const unsigned char* b, size_t i, size_t n, ByteSink& out, unsigned char*& q,
                             unsigned char*& limit) {
  size_t k = i;
  while (k < n && b[k] < 0x80) ++k;
  ensure(out, q, limit, k - i);
  q = put_bytes(q, b + i, k - i);
  return k;
}

}  // namespace qx
