// Charset names of the encodings, as mail headers spell them.
#include "textio/encoding.h"

namespace qx {

const char* charset_name(Id encoding) {
  switch (encoding) {
    case kEncodingSjis:
      return "Shift-JIS";
    case kEncodingSjisEx:
      return "Shift-JISex";
    case kEncodingAscii:
      return "us-ascii";
    case kEncodingEuc:
      return "euc";
    case kEncodingJis:
      return "ISO-2022-JP";
    case kEncodingUtf:
      return "utf-8";
    default:
      return "";
  }
}

}  // namespace qx
