// The HTML-editor entry: "QX WRITE 2.0\shell\edit\command" below the open-with list of ".htm",
// which must already exist (the entry is only offered where the shell keeps such a list).
#include "assoc/html_editor.h"

#include "core/ask.h"
#include "core/format.h"
#include "core/status.h"
#include "core/wide.h"
#include "os/registry.h"

namespace qx {
namespace {

constexpr char16_t kOpenWithList[] = u"SOFTWARE\\Classes\\.htm\\OpenWithList";
// From the command key up to the entry's own key, one level at a time.
constexpr const char16_t* kEntryLevels[] = {u"QX WRITE 2.0\\shell\\edit\\command",
                                            u"QX WRITE 2.0\\shell\\edit", u"QX WRITE 2.0\\shell",
                                            u"QX WRITE 2.0"};

os::RegistryKey open_with_list() {
  return os::RegistryKey(os::RegistryRoot::kLocalMachine).open(kOpenWithList);
}

bool register_entry(const std::string& editor_path) {
  const os::RegistryKey list = open_with_list();
  const os::RegistryKey command = list.valid() ? list.create(kEntryLevels[0]) : os::RegistryKey();
  Text* value = text_format("\"%s\" \"%%1\"", editor_path.c_str());
  const bool written =
      command.valid() && value && command.set_string(nullptr, internal_to_utf16(text_contents(value)));
  text_release(value);
  if (!written) {
    ask_user(0,
             "関連付けを変更できませんでした。\nQXを管理者で起動しなおして、再度設定を変更してください。\n");
    return false;
  }
  status_print("HTMLエディタの一覧に登録しました。\n");
  return true;
}

}  // namespace

bool html_editor(HtmlEditorMode mode, const std::string& editor_path) {
  switch (mode) {
    case HtmlEditorMode::kRegister:
      return register_entry(editor_path);
    case HtmlEditorMode::kQuery:
      return open_with_list().open(kEntryLevels[0]).valid();
    case HtmlEditorMode::kRemove: {
      const os::RegistryKey list = open_with_list();
      for (const char16_t* level : kEntryLevels) {
        if (!list.delete_subkey(level)) break;
      }
      return !list.open(kEntryLevels[3]).valid();
    }
  }
  return false;
}

}  // namespace qx
