// Picks the decoder of an encoding; encodings that are the internal encoding already are copied.
#include "textio/decode.h"

#include "textio/decoders.h"
#include "textio/encoding.h"

namespace qx {

bool decode_bytes(const char* data, size_t size, Id encoding, std::string& out) {
  const auto* b = reinterpret_cast<const unsigned char*>(data);
  // Decoded text grows by at most half for the common encodings; the sink grows if needed.
  ByteSink sink(out, size + size / 2 + 16);
  unsigned char* q = sink.begin();
  switch (encoding) {
    case kEncodingEuc:
      q = decode_euc(b, size, sink, q);
      break;
    case kEncodingJis:
      q = decode_jis(b, size, sink, q);
      break;
    case kEncodingUtf:
    case kEncodingUtfB:
      q = decode_utf8(b, size, sink, q);
      break;
    case kEncodingUni:
    case kEncodingUniB:
      q = decode_utf16(b, size, false, sink, q);
      break;
    case kEncodingUniBE:
      q = decode_utf16(b, size, true, sink, q);
      break;
    case kEncodingEuro:
      q = decode_western(b, size, sink, q);
      break;
    default: {
      unsigned char* limit = sink.limit();
      ensure(sink, q, limit, size);
      q = put_bytes(q, data, size);
    }
  }
  if (!q) {
    out.clear();
    return false;
  }
  sink.finish(q);
  return true;
}

}  // namespace qx
