// The crash report: the advice, then the exception and the stack, eight words to a line.
#include "app/crash_report.h"

#include <gtest/gtest.h>

#include <string>

namespace qx {
namespace {

TEST(CrashReport, ListsTheExceptionAndTheStack) {
  uint32_t stack[64];
  for (uint32_t i = 0; i < 64; ++i) stack[i] = 0x1000u * i + 0xAB;
  Text* t = crash_report_text(0xC0000005u, 0, 0x00401A2Bu, stack);
  ASSERT_NE(t, nullptr);
  const std::string s(text_contents(t), static_cast<size_t>(text_length(t)));
  text_release(t);
  EXPECT_EQ(s.rfind("QXのセットアップでアプリケーションエラーが発生しました。\r\n", 0), 0u);
  EXPECT_NE(s.find("■IMEによる影響\r\n"), std::string::npos);
  const size_t dump =
      s.find("例外コード\tC0000005\r\n例外フラグ\t0\r\n例外アドレス\t401A2B\r\nスタックダンプ:\r\n");
  ASSERT_NE(dump, std::string::npos);
  const std::string words =
      s.substr(s.find("スタックダンプ:\r\n") + std::string("スタックダンプ:\r\n").size());
  EXPECT_EQ(words.rfind("000000AB 000010AB 000020AB 000030AB 000040AB 000050AB 000060AB 000070AB \r\n", 0),
            0u);
  EXPECT_EQ(words.size(), 8 * (8 * 9 + 2));
  EXPECT_NE(words.find("0003F0AB \r\n"), std::string::npos);  // the 64th word ends the last line
}

}  // namespace
}  // namespace qx
