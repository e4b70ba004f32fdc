// qxsmoke: a small program that exercises the engine once and prints what it did, in UTF-8.
// It runs under Wine from scripts/run while the setup window is still to come, and as a test.
#include <cstdio>
#include <string>

#include "core/format.h"
#include "core/identifier.h"
#include "core/text.h"
#include "textio/detect.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace {

// Prints one line of internal-encoding text as UTF-8.
void say(qx::Text* line) {
  std::string utf8;
  const char* bytes = qx::text_contents(line);
  if (!qx::encode_bytes(bytes, static_cast<size_t>(qx::text_length(line)), qx::kEncodingUtf, true, utf8)) {
    utf8 = "(unconvertible line)\n";
  }
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  qx::text_release(line);
}

}  // namespace

int main() {
  using namespace qx;
  text_pool_init();
  say(text_format("qxsmoke: %s\n", sizeof(void*) == 4 ? "32-bit" : "64-bit"));

  const Id start = QXID("START");
  char name[8];
  say(text_format("packed START = %u, unpacked %s, printed %ID / %Id / %id\n", start,
                  identifier_to_name(start, name), start, start, start));

  Text* t = text_new();
  text_append(t, "表示テスト: ");
  text_append_wide(t, u"半角ｶﾀｶﾅ、①、髙、😀");
  text_append(t, "\n");
  say(text_format("text of %d bytes in the internal encoding: %ts", static_cast<int>(text_length(t)), t));

  const Id detected = detect_encoding(text_contents(t), static_cast<size_t>(text_length(t)));
  say(text_format("detected encoding of those bytes: %ID\n", detected ? detected : QXID("NONE")));
  text_release(t);

  say(text_format("formatted: [%5d] [%08lX] [%#x] [%.d] [%..d] [%zd]\n", 42, 6699, 255, 123, 1205, 35));
  say(text_format("qxsmoke: done\n"));
  return 0;
}
