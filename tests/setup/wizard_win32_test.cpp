// The setup wizard driven in-process: a thread timer acts inside the property sheet's modal
// loop with keys and button presses, as a person would, and notes which page was current.
#include "setup/wizard_win32.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "core/record.h"
#include "setup/plan.h"
#include "setup/wizard_history_win32.h"
#include "setup/wizard_pages_win32.h"
#include "setup_fixture.h"

namespace qx {
namespace {

using test::AskRecorder;
using test::TestMachine;

// Copies each char into a wide char one by one, which is only correct for ASCII; the paths and
// names compared here are ASCII.
std::wstring wide(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

// Class names longer than the buffer are cut off, which is enough to tell an Edit or a button from
// the dialog class.
std::wstring class_of(HWND w) {
  wchar_t name[64] = {};
  GetClassNameW(w, name, 64);
  return name;
}

std::wstring text_of(HWND w) {
  // The length can come back larger than the text really is, so the buffer has room for the NUL
  // and is then cut to the count GetWindowTextW actually copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The page's children of a class, in tab order.
std::vector<HWND> children(HWND page, const wchar_t* cls) {
  std::vector<HWND> out;
  // Walks the direct children in z-order, which for a dialog page is its tab order; nested windows
  // are not searched.
  for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (class_of(c) == cls) out.push_back(c);
  }
  return out;
}

// The child whose text begins with prefix.
HWND child_titled(HWND page, const std::wstring& prefix) {
  for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    // rfind from position 0 only matches at the start, so this is a prefix test; the first
    // matching child in z-order wins.
    if (text_of(c).rfind(prefix, 0) == 0) return c;
  }
  return nullptr;
}

void key(WPARAM vk) {
  // Posted, not sent, so the key is handled by the modal loop after the step returns; a step that
  // checks its effect therefore has to be a separate, later step. The lParam of 1 is a repeat
  // count of one.
  PostMessageW(GetFocus(), WM_KEYDOWN, vk, 1);
}
// An access key with Alt held, as the keyboard delivers it after translation.
void alt(wchar_t c) {
  // Bit 29 of the lParam is the context code that marks Alt as held, which makes the dialog treat
  // the character as an access key.
  PostMessageW(GetFocus(), WM_SYSCHAR, c, 1 | (1 << 29));
}

// Runs steps one per timer tick once the wizard's frame is up, each given the sheet and its
// current page (or, for a dialog the wizard opened, that dialog and null).
class SheetDriver {
 public:
  using Step = std::function<void(HWND active, HWND page)>;

  // The timer has no window, so its callback cannot be given this; the driver publishes itself in
  // current_, which allows only one driver at a time. The 50 ms ticks keep firing inside the
  // property sheet's modal loop and inside any dialog it opens.
  explicit SheetDriver(std::vector<Step> steps) : steps_(std::move(steps)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, tick);
  }
  // Kills the timer before clearing current_, so no tick can arrive after the driver is gone.
  ~SheetDriver() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

  bool finished() const { return next_ >= steps_.size(); }
  // The current page's index when each step went out (-1: another dialog was active).
  std::vector<int> pages;

 private:
  // Runs at most one step per tick, so each posted key or button press is processed before the
  // next step looks at the wizard.
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    SheetDriver* d = current_;
    if (!d) return;
    // Every tick counts, idle ones too, so after 300 ticks of 50 ms (about 15 s) the driver stops
    // stepping and keeps posting Cancel to the last sheet it saw.
    if (++d->ticks_ > 300) {
      // Stuck (or the steps left the wizard open): cancel it so that the run ends and fails.
      if (d->sheet_) PostMessageW(d->sheet_, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    HWND active = GetActiveWindow();
    // Waits while the active window is missing, hidden or not a dialog-class window, such as while
    // the sheet is still being built.
    if (d->finished() || !active || class_of(active) != L"#32770" || !IsWindowVisible(active)) return;
    // For a dialog that is not the sheet this yields null, so the step gets that dialog and the
    // recorded index is -1.
    HWND page = PropSheet_GetCurrentPageHwnd(active);
    // Only a window that has a current page is remembered as the sheet, so the timeout cancels the
    // wizard itself and not a chooser opened over it.
    if (page) d->sheet_ = active;
    d->pages.push_back(page ? static_cast<int>(PropSheet_HwndToIndex(active, page)) : -1);
    d->steps_[d->next_++](active, page);
  }

  static inline SheetDriver* current_ = nullptr;
  std::vector<Step> steps_;
  HWND sheet_ = nullptr;
  size_t next_ = 0;
  int ticks_ = 0;
  UINT_PTR timer_ = 0;
};

class Wizard : public ::testing::Test {
 protected:
  void SetUp() override { plan_ = new_setup_plan(false, machine_.context); }
  void TearDown() override { text_release(plan_); }

  // Runs the wizard with the steps; every step must have been taken.
  bool run(std::vector<SheetDriver::Step> steps) {
    // Made before the wizard runs so that the timer exists when the modal loop starts; it is
    // destroyed on return, which kills the timer.
    SheetDriver driver(std::move(steps));
    WizardOptions options;
    options.context = &machine_.context;
    // Records the sheet each time the wizard calls its help hook, so tests can count presses of
    // the Help button.
    options.help = [this](void* sheet) { help_sheets_.push_back(sheet); };
    const bool result = run_setup_wizard(nullptr, plan_, options);
    // Copied before the driver goes out of scope at the end of run.
    pages_ = driver.pages;
    // A step list the wizard closed too early on is a failure even when the wizard's result
    // happens to match.
    EXPECT_TRUE(driver.finished()) << "the wizard closed before every step was taken";
    return result;
  }

  // A step that checks the page's report (its read-only edit) holds every part.
  static SheetDriver::Step report_has(std::vector<std::wstring> parts) {
    return [parts](HWND, HWND page) {
      const std::vector<HWND> edits = children(page, L"Edit");
      ASSERT_EQ(edits.size(), 1u);
      EXPECT_TRUE(GetWindowLongW(edits[0], GWL_STYLE) & ES_READONLY);
      const std::wstring report = text_of(edits[0]);
      // The part's length is printed instead of its text, since the wide string is not streamed
      // into the failure message.
      for (const std::wstring& p : parts)
        EXPECT_NE(report.find(p), std::wstring::npos) << "missing: " << p.size();
    };
  }

  void install_earlier_editor() {
    // A qxwrite.exe in the installed folder is what these tests use to make the wizard see an
    // earlier installation.
    ASSERT_TRUE(test::write_file(join_path(machine_.installed(), "qxwrite.exe"), "MZ"));
  }

  TestMachine machine_;
  AskRecorder asks_;
  Text* plan_ = nullptr;
  std::vector<int> pages_;
  std::vector<void*> help_sheets_;
};

const SheetDriver::Step kReturn = [](HWND, HWND) { key(VK_RETURN); };
const SheetDriver::Step kBack = [](HWND sheet, HWND) { PropSheet_PressButton(sheet, PSBTN_BACK); };

// The focus sits on the sheet's Finish button, so that Return finishes.
const SheetDriver::Step kFocusOnFinish = [](HWND sheet, HWND) {
  // Only checks the focus and posts nothing, so the kReturn after it is the key that finishes.
  EXPECT_EQ(GetFocus(), GetDlgItem(sheet, 0x3025));
};

TEST_F(Wizard, StandardChoiceWithoutEarlierInstallationGoesStraightToStart) {
  const bool finished = run({
      [](HWND sheet, HWND page) {
        EXPECT_EQ(text_of(page), L"QX Writing Editor 2 セットアップ");
        // Standard is chosen when the page opens, and the keyboard starts on it.
        HWND standard = child_titled(page, L"標準インストール");
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(SendMessageW(standard, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(GetFocus(), standard);
        EXPECT_TRUE(IsWindowVisible(sheet));
      },
      kReturn,
      report_has({L"インストール先\t" + wide(machine_.installed()), L"QX WRITE 2", L"標準ユーザインストール",
                  L"新規インストール"}),
      kFocusOnFinish,
      kReturn,
  });
  EXPECT_TRUE(finished);
  // Each entry is the page at which a step ran: Return on the welcome page leads straight to the
  // start page, and the kind, folder and options pages are skipped.
  EXPECT_EQ(pages_, (std::vector<int>{kWelcomePage, kWelcomePage, kStartPage, kStartPage, kStartPage}));
  EXPECT_EQ(record_get_int(plan_, QXID("COMMON")), 1);
}

// The default folder for a user-only setup is QXSoftware in the user's application-data folder;
// the second edit holds the subfolder name, which is replaced with Mine.
TEST_F(Wizard, CustomUserOnlyPathThroughKindFolderAndOptions) {
  const std::string user_folder = join_path(machine_.context.app_data, "QXSoftware");
  const bool finished = run({
      [](HWND, HWND) { key(VK_DOWN); },  // custom
      kReturn,
      [](HWND, HWND page) {
        EXPECT_EQ(text_of(page), L"インストールの種類 - QX Writing Editor 2");
        HWND standard = child_titled(page, L"標準ユーザインストール");
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(SendMessageW(standard, BM_GETCHECK, 0, 0), BST_CHECKED);
        key(VK_DOWN);  // user-only
      },
      kReturn,
      [&](HWND, HWND page) {
        const std::vector<HWND> edits = children(page, L"Edit");
        ASSERT_EQ(edits.size(), 2u);
        EXPECT_EQ(text_of(edits[0]), wide(user_folder));
        EXPECT_EQ(text_of(edits[1]), L"QX WRITE 2");
        SetWindowTextW(edits[1], L"Mine");
      },
      kReturn,
      [](HWND, HWND page) {
        EXPECT_EQ(text_of(children(page, L"Edit")[0]), L"QX Write 2 (bob)");
        // The check box is toggled by the posted access key, so its state is read in the following
        // step.
        alt(L't');  // associate .txt
      },
      [](HWND, HWND page) {
        EXPECT_EQ(SendMessageW(child_titled(page, L"テキストファイル"), BM_GETCHECK, 0, 0), BST_CHECKED);
      },
      kReturn,
      report_has({L"インストール先\t" + wide(join_path(user_folder, "Mine")), L"ユーザ専用セットアップ",
                  L"関連付け\ttxt ファイル", L"QX Write 2 (bob)"}),
      kBack,
      kBack,
      kBack,
      kBack,
      [](HWND, HWND) { key(VK_ESCAPE); },
  });
  EXPECT_FALSE(finished);
  // The four Back presses leave through the pages in the reverse order they were visited, and
  // Escape on the welcome page cancels, so run returns false while the choices already made stay
  // in the plan.
  EXPECT_EQ(pages_, (std::vector<int>{kWelcomePage, kWelcomePage, kKindPage, kKindPage, kFolderPage,
                                      kFolderPage, kOptionsPage, kOptionsPage, kOptionsPage, kStartPage,
                                      kStartPage, kOptionsPage, kFolderPage, kKindPage, kWelcomePage}));
  EXPECT_EQ(record_get_int(plan_, QXID("COMMON")), 0);
  EXPECT_EQ(record_string(plan_, QXID("FOLDER")), "Mine");
  EXPECT_EQ(record_get_int(plan_, QXID("REGTXT")), 1);
  EXPECT_TRUE(help_sheets_.empty());
}

// For a user-only setup, a folder below the program-files folder is refused with a message and the
// wizard stays on the folder page; a folder elsewhere is accepted.
TEST_F(Wizard, FolderRuleKeepsUserOnFolderPage) {
  const std::string below = join_path(machine_.context.program_files, "Tools");
  const std::string elsewhere = machine_.root.at("Apps");
  const auto set_dst = [](const std::string& folder) {
    return [folder](HWND, HWND page) { SetWindowTextW(children(page, L"Edit")[0], wide(folder).c_str()); };
  };
  const bool finished = run({
      [](HWND, HWND) { key(VK_DOWN); },
      kReturn,
      [](HWND, HWND) { key(VK_DOWN); },
      kReturn,
      set_dst(below),
      kReturn,
      [&](HWND, HWND) { EXPECT_TRUE(asks_.saw("フォルダの指定が間違っています")); },
      set_dst(elsewhere),
      kReturn,
      kBack,
      [](HWND sheet, HWND) { PropSheet_PressButton(sheet, PSBTN_CANCEL); },
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(pages_,
            (std::vector<int>{kWelcomePage, kWelcomePage, kKindPage, kKindPage, kFolderPage, kFolderPage,
                              kFolderPage, kFolderPage, kFolderPage, kOptionsPage, kFolderPage}));
  // The recorder answered the one message; no second message came for the accepted folder.
  EXPECT_EQ(asks_.messages.size(), 1u);
  // DST keeps the accepted folder, even though the wizard was cancelled afterwards.
  EXPECT_EQ(record_string(plan_, QXID("DST")), elsewhere);
}

TEST_F(Wizard, EarlierInstallationGoesThroughOverwritePage) {
  install_earlier_editor();
  const bool finished = run({
      kReturn,
      report_has({L"セットアップ先:\r\n  " + wide(machine_.installed()), L"すでにインストールされています"}),
      [](HWND, HWND) { alt(L'r'); },  // repair
      kReturn,
      [&](HWND, HWND) { EXPECT_TRUE(asks_.saw("修復インストールを実行すると")); },
      report_has({L"修復インストール"}),
      [](HWND sheet, HWND) { PropSheet_PressButton(sheet, PSBTN_HELP); },
      kBack,
      kReturn,
      kFocusOnFinish,
      kReturn,
  });
  EXPECT_TRUE(finished);
  // With an earlier installation, Return on the welcome page leads to the overwrite page, and Back
  // from the start page returns there.
  EXPECT_EQ(pages_,
            (std::vector<int>{kWelcomePage, kOverwritePage, kOverwritePage, kOverwritePage, kStartPage,
                              kStartPage, kStartPage, kStartPage, kOverwritePage, kStartPage, kStartPage}));
  EXPECT_EQ(record_get_int(plan_, QXID("RESCUE")), 1);
  // One press of Help gives exactly one call of the help hook.
  EXPECT_EQ(help_sheets_.size(), 1u);
}

TEST_F(Wizard, PreviousFolderButtonFillsBothFields) {
  // A folder recorded in the machine's registry key enables the previous-folder button, whose
  // access key is pressed below.
  ASSERT_TRUE(os::RegistryKey(os::RegistryRoot::kLocalMachine)
                  .open(u"Software")
                  .create(u"QXSoftware\\QXW2")
                  .set_string(u"folder", u"D:\\Old Place\\QX"));
  const bool finished = run({
      [](HWND, HWND) { key(VK_DOWN); },
      kReturn,
      kReturn,
      [](HWND, HWND) { alt(L'p'); },
      [](HWND, HWND page) {
        const std::vector<HWND> edits = children(page, L"Edit");
        ASSERT_EQ(edits.size(), 2u);
        // The recorded path is split at its last separator: the parent goes to the first edit and
        // the last component to the second.
        EXPECT_EQ(text_of(edits[0]), L"D:\\Old Place");
        EXPECT_EQ(text_of(edits[1]), L"QX");
        key(VK_ESCAPE);
      },
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(record_string(plan_, QXID("HIST")), "D:\\Old Place\\QX");
  // Removes the key again so that later tests do not see an earlier folder.
  os::RegistryKey(os::RegistryRoot::kLocalMachine).open(u"Software").delete_subkey(u"QXSoftware\\QXW2");
}

TEST_F(Wizard, BrowseButtonOpensFolderChooser) {
  const bool finished = run({
      [](HWND, HWND) { key(VK_DOWN); },
      kReturn,
      kReturn,
      [](HWND, HWND page) { PostMessageW(child_titled(page, L"フォルダの参照"), BM_CLICK, 0, 0); },
      [](HWND chooser, HWND) {
        EXPECT_NE(child_titled(chooser, L"セットアップ先"), nullptr);
        // The chooser has no pages, so its step gets the chooser itself, and pages_ records -1 for
        // it.
        PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
      },
      [](HWND, HWND) { key(VK_ESCAPE); },
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(pages_, (std::vector<int>{kWelcomePage, kWelcomePage, kKindPage, kFolderPage, -1, kFolderPage}));
}

TEST(WizardHistory, KeepsAtMostNinePages) {
  WizardHistory h;
  EXPECT_EQ(h.pop(), -1);
  // Pushes twelve pages into a history that keeps nine.
  for (int page = 1; page <= 12; ++page) h.push(page);
  EXPECT_EQ(h.count(), 9);
  // The pops give 9 down to 1, so the pushes beyond the ninth were dropped rather than the oldest
  // entries; a pop with nothing left gives -1.
  for (int page = 9; page >= 1; --page) EXPECT_EQ(h.pop(), page);
  EXPECT_EQ(h.pop(), -1);
}

}  // namespace
}  // namespace qx
