// The crash report's text.
#include "app/crash_report.h"

#include "core/format.h"

namespace qx {

// Builds the report as the fixed advice lines, then the exception's code, flags and address in
// unpadded hexadecimal, then the stack dump.
Text* crash_report_text(uint32_t code, uint32_t flags, uint32_t address, const uint32_t (&stack)[64]) {
  Text* t = text_new();
  if (!t) return nullptr;
  static const char* const kAdvice[] = {
      "QXのセットアップでアプリケーションエラーが発生しました。\n",
      "下記の項目をご確認の上、再度セットアップを実行してください。\n",
      "\n",
      "■ウィルスソフトや常駐ソフトによる影響\n",
      "・ウィルスソフトウェアや常駐ソフトを一時的に解除してQXを再セットアップ。\n",
      "改善されない場合は、更に下記の操作をおこなってください。\n",
      "・すべてのウィルスソフトや常駐ソフトを停止して、Windowsをシャットダウンして再起動。\n",
      "・すべてのウィルスソフトや常駐ソフトの停止を確認してQXを再セットアップ。\n",
      "\n",
      "■IMEによる影響\n",
      "・IMEに「Google IME」「Microsoft Office IME」を選択している場合は、IMEを切り換えて再セットアップ。\n",
      "\n",
      "■ダウンロードの影響\n",
      "・WEBブラウザ「Windows Internet Explorer 8または7」でQXを再ダウンロードして再セットアップ。\n",
      "\n",
  };
  for (const char* line : kAdvice) text_append(t, line);
  text_print(t, "例外コード\t%X\n例外フラグ\t%X\n例外アドレス\t%X\nスタックダンプ:\n", code, flags, address);
  // Each stack word prints as eight hex digits and a space; after i = 7, 15, … 63 a line end
  // follows, so the 64 words make eight lines of eight.
  for (int i = 0; i < 64; ++i) {
    text_print(t, "%08X ", stack[i]);
    if (i % 8 == 7) text_append(t, "\n");
  }
  return t;
}

}  // namespace qx
