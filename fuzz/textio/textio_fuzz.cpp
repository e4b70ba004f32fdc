// Detection and every conversion over arbitrary bytes, with the round trips that must hold exactly:
// UTF-16 → internal → UTF-16 gives the same bytes; UTF-8 → internal → UTF-8 → internal is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "textio/decode.h"
#include "textio/detect.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace {

constexpr qx::Id kAll[] = {qx::kEncodingSjis,  qx::kEncodingSjisEx, qx::kEncodingEuc, qx::kEncodingJis,
                           qx::kEncodingUtf,   qx::kEncodingUtfB,   qx::kEncodingUni, qx::kEncodingUniB,
                           qx::kEncodingUniBE, qx::kEncodingEuro};

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const char* data = reinterpret_cast<const char*>(bytes);
  std::string internal, external, again;

  // As a file would be read: detected, decoded, then written in every encoding and read back.
  if (qx::decode_bytes(data, size, qx::detect_encoding(data, size), internal)) {
    for (qx::Id e : kAll) {
      if (qx::encode_bytes(internal.data(), internal.size(), e, false, external)) {
        qx::decode_bytes(external.data(), external.size(), e, again);
      }
    }
  }
  // The input itself as internal text, in every encoding.
  for (qx::Id e : kAll) qx::encode_bytes(data, size, e, (size & 1) != 0, external);

  // UTF-16 keeps every unit, lone surrogates included.
  const bool leading_mark = size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
  if (size % 2 == 0 && !leading_mark) {
    check(qx::decode_bytes(data, size, qx::kEncodingUniB, internal));
    check(qx::encode_bytes(internal.data(), internal.size(), qx::kEncodingUniB, false, external));
    check(external == std::string(data, size));
  }
  // Decoded UTF-8 is valid: writing it (with a mark, so that a U+FEFF at the start survives) and
  // reading it back changes nothing.
  check(qx::decode_bytes(data, size, qx::kEncodingUtf, internal));
  check(qx::encode_bytes(internal.data(), internal.size(), qx::kEncodingUtfB, false, external));
  check(qx::decode_bytes(external.data(), external.size(), qx::kEncodingUtf, again));
  check(again == internal);
  return 0;
}
