// The running check's question loop.
#include "setup/running_check.h"

#include "core/ask.h"
#include "core/format.h"
#include "setup/plan.h"

namespace qx {

const RunningCheckTexts kSetupRunningTexts = {
    "%sが起動中です。\nセットアップを開始するには、常駐の%sも含めたすべての%s画面を閉じてください。\n"
    "すべての%sを閉じましたか？",
    "セットアップを中止しますか？"};
const RunningCheckTexts kUninstallRunningTexts = {
    "%sが起動中です。\nアンインストールを実行するには、常駐の%sも含めたすべての%s画面を閉じてください。\n"
    "すべての%sを閉じましたか？",
    "アンインストールを中止しますか？"};

// Skips the setup's own window and owned windows. It then needs the class to start with the 8
// characters "TextWPP2" and either end there or continue with ':'. Example: "TextWPP2:x" matches,
// "TextWPP2X" fails at character 8, and "TextWPP" fails the compare.
bool editor_window_open(const std::vector<os::TopLevelWindow>& windows, uintptr_t self) {
  static constexpr char16_t kClass[] = u"TextWPP2";
  for (const os::TopLevelWindow& w : windows) {
    if (w.handle == self || w.owned || w.class_name.compare(0, 8, kClass) != 0) continue;
    if (w.class_name.size() == 8 || w.class_name[8] == u':') return true;
  }
  return false;
}

bool running_check(const RunningCheckTexts& texts, uintptr_t self, int rounds, WindowLister windows) {
  // Each of the four %s in closed_all gets the product name.
  Text* question = text_format(texts.closed_all, kProductName2, kProductName2, kProductName2, kProductName2);
  const char* closed_all = question ? text_contents(question) : "";
  bool go_on = true;
  // The window list is fetched again before every round, so closing the editor between questions
  // ends the loop with true.
  for (int round = 0; editor_window_open(windows(), self); ++round) {
    // With rounds 1, one question is asked. If a window is still open at the next check, round 1
    // reaches the bound and the check fails.
    if (rounds > 0 && round >= rounds) {
      go_on = false;
      break;
    }
    if (ask_user(1, closed_all) == kAskOk) continue;
    // A no to the first question leads here. A no to "stop?" loops back to the window check.
    if (ask_user(1, texts.stop) == kAskOk) {
      go_on = false;
      break;
    }
  }
  text_release(question);
  return go_on;
}

}  // namespace qx
