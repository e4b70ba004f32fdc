// The editor's entry in the HTML editors' list below the machine root.
#include "assoc/html_editor.h"

#include <gtest/gtest.h>

#include "assoc/extension_dialogs.h"
#include "core/record.h"
#include "core/status.h"
#include "registry_fixture.h"
#include "support/ask_recorder.h"

namespace qx::test {
namespace {

constexpr char16_t kList[] = u"SOFTWARE\\Classes\\.htm\\OpenWithList";
const std::string kEditor = "C:\\QX WRITE 2\\qxeditor.exe";

TEST(HtmlEditor, RegisterQueryAndRemove) {
  register_ui_thread();
  const os::RegistryKey machine(os::RegistryRoot::kLocalMachine);
  AskRecorder seen;
  if (!machine.open(kList).valid()) {
    // Where the shell keeps no such list, the entry cannot be made, and the user is told why.
    EXPECT_FALSE(html_editor(HtmlEditorMode::kRegister, kEditor));
    EXPECT_NE(seen.all().find("関連付けを変更できませんでした。"), std::string::npos);
    ASSERT_TRUE(machine.create(kList).valid());
  }
  EXPECT_FALSE(html_editor(HtmlEditorMode::kQuery, kEditor));
  const intptr_t log_before = text_length(status_log());
  for (int twice = 0; twice < 2; ++twice) {
    ASSERT_TRUE(html_editor(HtmlEditorMode::kRegister, kEditor));
    std::u16string command;
    ASSERT_TRUE(machine.open(std::u16string(kList) + u"\\QX WRITE 2.0\\shell\\edit\\command")
                    .get_string(nullptr, &command));
    EXPECT_EQ(command, u"\"C:\\QX WRITE 2\\qxeditor.exe\" \"%1\"");
  }
  const std::string log(text_contents(status_log()) + log_before);
  EXPECT_NE(log.find("HTMLエディタの一覧に登録しました。"), std::string::npos);
  EXPECT_TRUE(html_editor(HtmlEditorMode::kQuery, kEditor));

  Text* record = other_associations_record(kEditor);
  EXPECT_EQ(record_get_int(record, QXID("REGHTM")), 2);
  record_set_int(record, QXID("REGHTM"), 0);
  apply_other_associations(record, kEditor);
  EXPECT_FALSE(html_editor(HtmlEditorMode::kQuery, kEditor));
  EXPECT_FALSE(machine.open(std::u16string(kList) + u"\\QX WRITE 2.0").valid());
  EXPECT_TRUE(machine.open(kList).valid());  // the shell's own list stays
  text_release(record);
}

}  // namespace
}  // namespace qx::test
