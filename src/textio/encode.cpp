// Picks the encoder of an encoding and writes its byte-order mark.
#include "textio/encode.h"

#include "textio/encoders.h"
#include "textio/encoding.h"

namespace qx {

bool encode_bytes(const char* data, size_t size, Id encoding, bool no_mark, std::string& out, size_t* lost) {
  const auto* b = reinterpret_cast<const unsigned char*>(data);
  // Internal text at most doubles (one byte to a UTF-16 unit); EUC and JIS add a little.
  ByteSink sink(out, 2 * size + 16);
  unsigned char* q = sink.begin();
  auto mark = [&](const char* bytes, size_t n) {
    if (!no_mark) q = put_bytes(q, bytes, n);
  };
  size_t lost_count = 0;
  switch (encoding) {
    case kEncodingSjis:
      q = encode_sjis(b, size, sink, q, lost_count);
      break;
    case kEncodingEuc:
      q = encode_euc(b, size, sink, q, lost_count);
      break;
    case kEncodingJis:
      q = encode_jis(b, size, sink, q, lost_count);
      break;
    case kEncodingUtfB:
      mark("\xEF\xBB\xBF", 3);
      [[fallthrough]];
    case kEncodingUtf:
      q = encode_utf8(b, size, sink, q);
      break;
    case kEncodingUni:
      mark("\xFF\xFE", 2);
      [[fallthrough]];
    case kEncodingUniB:
      q = encode_utf16(b, size, false, sink, q);
      break;
    case kEncodingUniBE:
      mark("\xFE\xFF", 2);
      q = encode_utf16(b, size, true, sink, q);
      break;
    case kEncodingEuro:
      q = encode_western(b, size, sink, q, lost_count);
      break;
    default:
      q = put_bytes(q, data, size);
      break;
  }
  if (lost) *lost = lost_count;
  if (!q) {
    out.clear();
    return false;
  }
  sink.finish(q);
  return true;
}

}  // namespace qx
