// A message box of the toolkit on its own, for screenshots: qxshowcase KIND shows a message box
// of that kind and exits with its answer.
#include <cstdlib>

#include "core/ui_thread.h"
#include "ui/message_box_win32.h"

int main(int argc, char** argv) {
  qx::register_ui_thread();
  const auto kind = static_cast<uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 0) : 1);
  return qx::message_box(kind,
                         "インストール先のフォルダーに以前のバージョンがあります。\n"
                         "上書きしてセットアップを続けますか？");
}
