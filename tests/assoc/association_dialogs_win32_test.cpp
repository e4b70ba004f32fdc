// The one-extension dialog driven with keys inside its loop: the boxes start from the registry,
// and OK changes only the verbs whose box changed; script extensions get no dialog.
#include "assoc/association_dialogs_win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/dialog_driver_win32.h"
#include "registry_fixture.h"
#include "support/ask_recorder.h"

namespace qx::test {
namespace {

using testing::DialogDriver;
using testing::key;
using testing::key_up;

const AssocTarget kEditor{"C:\\QX WRITE 2\\qxwrite.exe", true};

TEST(ExtensionVerbsDialog, OkBindsAndUnbindsWhereTheBoxesChanged) {
  KeepClassKey ext(u".qxd"), ext_class(u"text_qxdfile");
  ASSERT_TRUE(bind_extension(".qxd", QXID("EDIT"), true, kEditor));
  {
    // OPEN has the focus: Space checks it; E clears the edit box through its accelerator.
    DialogDriver driver({key(VK_SPACE), key_up(VK_SPACE), {WM_CHAR, L'e'}, key(VK_RETURN)});
    run_extension_verbs(nullptr, ".qxd", kEditor);
    EXPECT_EQ(driver.title(), L"拡張子をQX EDITORへ関連付け");
  }
  EXPECT_TRUE(is_bound(".qxd", QXID("OPEN"), kEditor));
  EXPECT_FALSE(is_bound(".qxd", QXID("EDIT"), kEditor));
  {
    // Cancel changes nothing.
    DialogDriver driver({key(VK_SPACE), key_up(VK_SPACE), key(VK_ESCAPE)});
    run_extension_verbs(nullptr, ".qxd", kEditor);
  }
  EXPECT_TRUE(is_bound(".qxd", QXID("OPEN"), kEditor));
}

TEST(ExtensionVerbsDialog, ScriptExtensionsGetTheMessageInstead) {
  KeepClassKey js(u".js");
  AskRecorder said;
  run_extension_verbs(nullptr, ".JS", kEditor);
  ASSERT_EQ(said.asked().size(), 1u);
  EXPECT_EQ(said.asked()[0], "bat,vbs,jsファイルの関連付けには対応していません");
  EXPECT_FALSE(is_bound(".js", QXID("EDIT"), kEditor));
}

}  // namespace
}  // namespace qx::test
