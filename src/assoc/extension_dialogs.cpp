// The association dialogs' effects on the registry; the windows that ask for them live with the
// setup window.
#include "assoc/extension_dialogs.h"

#include "assoc/html_editor.h"
#include "core/ask.h"
#include "core/format.h"
#include "core/record.h"
#include "core/status.h"
#include "core/wide.h"

namespace qx {
namespace {

// Equal with ASCII letters compared without regard to case, as the class root compares keys.
bool same_folded(std::string_view a, std::string_view b) {
  // Lengths are compared first, so strings of different sizes are unequal without reading a byte;
  // ".js" never matches ".json".
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only 'A' to 'Z' gain 32, so ".BAT" folds to ".bat", while bytes at or above 0x80, including
    // those inside double-byte characters, compare exactly.
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

const char kAssociationNotice[] =
    "Windows 8/7/Vistaでは、ファイル拡張子をQX EDITORに関連付けの操作をおこなっても、"
    "QX EDITORが起動しない場合があります。\n\n"
    "改善するには、下記の操作をおこないます。\n"
    "・エクスプローラでファイルを右クリック。\n"
    "・「プログラムから開く」から「規定のプログラムの選択」を実行。\n"
    "・推奨されたプログラムにQX EDITORが表示された場合は、選択してOK。\n\n"
    "表示されない場合は、\n"
    "・QX "
    "EDITORに切り替え、[ウィンドウ]メニューから[バージョン情報]を実行して、「情報のコピー」ボタンを押す。\n"
    "・エクスプローラに切り替え、参照ボタンを押してファイル名に貼り付けてOK。\n";

void print_association_heading(const std::string& program_folder) {
  status_print("以下にインストールされている%sに拡張子を関連づけます\n%s\n", "QX Writing Editor 2",
               program_folder.c_str());
}

std::string extension_to_add(Text* plan) {
  intptr_t n = 0;
  // A null plan, a missing EXT or an empty one (n of 0) all fall back to ".txt".
  const char* ext = plan ? record_get_string(plan, QXID("EXT"), &n) : nullptr;
  return ext && n > 0 ? std::string(ext, static_cast<size_t>(n)) : std::string(".txt");
}

std::string extension_from_name(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  // The dot is added only when missing: "md" becomes ".md", ".md" stays as it is.
  std::string extension = !name.empty() && name[0] == '.' ? std::string() : std::string(".");
  extension.append(name);
  // A lone dot is left when the name was "." or blank, and it is refused here.
  if (extension.size() < 2) return {};
  // Looked at as characters: the second byte of a double-byte character may be 0x5C.
  for (const char16_t c : internal_to_utf16(extension.data(), static_cast<intptr_t>(extension.size()))) {
    // Characters below 0x20 and DEL are refused as well as the backslash.
    if (c == u'\\' || c < 0x20 || c == 0x7F) return {};
  }
  return extension;
}

bool add_extension(std::string_view name, const AssocTarget& target) {
  const std::string extension = extension_from_name(name);
  if (extension.empty()) {
    // A blank or empty name is refused without a message; only visible text gets the OK box.
    if (name.find_first_not_of(" \t") != std::string_view::npos) {
      Text* message = text_format("拡張子として登録できない名前です: %s", std::string(name).c_str());
      ask_user(0, message ? text_contents(message) : "");
      text_release(message);
    }
    return false;
  }
  // Only the edit verb decides the result; the open verb's outcome is ignored.
  const bool bound = bind_extension(extension, QXID("EDIT"), true, target);
  // The class root ignores case, so ".BAT" is the batch files' own key: their open verb must
  // keep running them.
  if (!same_folded(extension, ".bat")) bind_extension(extension, QXID("OPEN"), true, target);
  return bound;
}

void remove_extension(std::string_view extension, const AssocTarget& target) {
  // An empty line, as when nothing is selected, leaves the registry untouched.
  if (extension.empty()) return;
  bind_extension(extension, QXID("EDIT"), false, target);
  bind_extension(extension, QXID("OPEN"), false, target);
}

Text* other_associations_record(const std::string& editor_path) {
  Text* record = text_new();
  if (record)
    record_set_int(record, QXID("REGHTM"), html_editor(HtmlEditorMode::kQuery, editor_path) ? 2 : 0);
  return record;
}

void apply_other_associations(Text* record, const std::string& editor_path) {
  // Any nonzero REGHTM counts as on.
  const bool on = record_get_int(record, QXID("REGHTM")) != 0;
  html_editor(on ? HtmlEditorMode::kRegister : HtmlEditorMode::kRemove, editor_path);
}

std::string dialog_extension(std::string_view extension) {
  // Unlike extension_from_name, no dot is added: "md" gives ".txt", not ".md".
  return extension.empty() || extension[0] != '.' ? std::string(".txt") : std::string(extension);
}

bool refuse_script_extension(std::string_view extension) {
  // Folded comparison, so ".JS" and ".Vbs" are refused too.
  if (!same_folded(extension, ".bat") && !same_folded(extension, ".vbs") && !same_folded(extension, ".js"))
    return false;
  ask_user(0, "bat,vbs,jsファイルの関連付けには対応していません");
  return true;
}

Text* extension_verbs_record(std::string_view extension, const AssocTarget& target) {
  Text* record = text_new();
  // Null when the record cannot be made, and callers must check.
  if (!record) return nullptr;
  for (const Id verb : {QXID("OPEN"), QXID("EDIT")}) {
    record_set_int(record, verb, is_bound(extension, verb, target) ? 1 : 0);
  }
  return record;
}

void apply_extension_verbs(std::string_view extension, Text* before, Text* after, const AssocTarget& target) {
  for (const Id verb : {QXID("OPEN"), QXID("EDIT")}) {
    // Only verbs whose value changed are touched: before OPEN 1, EDIT 0 and after OPEN 1, EDIT 1
    // binds EDIT alone.
    const bool on = record_get_int(after, verb) != 0;
    if (on != (record_get_int(before, verb) != 0)) bind_extension(extension, verb, on, target);
  }
}

}  // namespace qx
