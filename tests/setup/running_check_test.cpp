// The running check: which windows count as the editor, and the question loop around them.
#include "setup/running_check.h"

#include <gtest/gtest.h>

#include "setup_fixture.h"

namespace qx::test {
namespace {

// Builds a top-level window record, unowned unless asked.
os::TopLevelWindow window(uintptr_t handle, const char16_t* class_name, bool owned = false) {
  return os::TopLevelWindow{handle, owned, class_name};
}

// Only an unowned window whose class is exactly "TextWPP2" or begins with "TextWPP2:" counts,
// compared case-sensitively. The handle passed as the second argument is never counted. The tray
// window comes first in each list, so the editor need not be the first entry.
TEST(RunningCheck, EditorWindowsAreUnownedTextWPP2Classes) {
  struct Case {
    os::TopLevelWindow w;
    bool editor;
  };
  const Case cases[] = {
      {window(1, u"TextWPP2"), true},
      {window(1, u"TextWPP2:view"), true},
      {window(1, u"TextWPP2x"), false},
      {window(1, u"TextWPP"), false},
      {window(1, u"textwpp2"), false},
      {window(1, u"TextWPP2", true), false},  // an owned window is part of another one
      {window(7, u"TextWPP2"), false},        // the setup window itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(editor_window_open({window(2, u"Shell_TrayWnd"), c.w}, 7), c.editor)
        << std::string(c.w.class_name.begin(), c.w.class_name.end());
  }
}

// The editor closes after `open_rounds` looks at the windows.
int open_rounds = 0;
// Each call is one look: it shows one editor window while open_rounds is positive and uses one
// round up.
std::vector<os::TopLevelWindow> editor_for_a_while() {
  if (open_rounds <= 0) return {};
  --open_rounds;
  return {window(1, u"TextWPP2")};
}

// Trace "no, go on, closed": the first look sees the editor and gets No, and the stop question
// gets No too. The second look sees the editor again and gets OK, and the third sees none, so
// three questions and true. A nonzero rounds value gives one round, and then false without any
// scripted answer.
TEST(RunningCheck, AsksUntilTheEditorIsClosedOrTheUserStops) {
  struct Case {
    const char* name;
    int open;
    std::deque<int> answers;
    int rounds;
    bool go_on;
    size_t questions;
  };
  const Case cases[] = {
      {"not running", 0, {}, 0, true, 0},
      {"closed after yes", 1, {kAskOk}, 0, true, 1},
      {"still open, then closed", 2, {kAskOk, kAskOk}, 0, true, 2},
      {"no, then stop", 5, {kAskNo, kAskOk}, 0, false, 2},
      {"no, go on, closed", 2, {kAskNo, kAskNo, kAskOk}, 0, true, 3},
      {"unattended: one round", 5, {}, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The global must be reset per case because editor_for_a_while keeps counting it down.
    open_rounds = c.open;
    AskRecorder ask(c.answers);
    EXPECT_EQ(running_check(kSetupRunningTexts, 0, c.rounds, editor_for_a_while), c.go_on);
    ASSERT_EQ(ask.messages.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(ask.messages[0],
                "QX Writing Editor 2が起動中です。\r\nセットアップを開始するには、常駐のQX Writing Editor "
                "2も含めたすべてのQX Writing Editor 2画面を閉じてください。\r\nすべてのQX Writing Editor "
                "2を閉じましたか？");
      // Only the low byte of the question's flags is checked, and it is expected to be 1.
      EXPECT_EQ(ask.flags[0] & 0xFF, 1u);
    }
    // After a No, the second message is expected to be the stop question.
    if (c.questions >= 2 && c.answers[0] == kAskNo) {
      EXPECT_EQ(ask.messages[1], "セットアップを中止しますか？");
    }
  }
}

}  // namespace
}  // namespace qx::test
