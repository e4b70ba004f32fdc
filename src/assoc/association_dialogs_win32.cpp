// The association dialogs as windows: a dialog frame listing the bound extensions with its own
// button row, and two dialogs made from item descriptions.
#include "assoc/association_dialogs_win32.h"

#include "assoc/extension_dialogs.h"
#include "core/format.h"
#include "ui/frame_win32.h"
#include "ui/item_dialog_win32.h"
#include "ui/toolkit_win32.h"

namespace qx {
namespace {

const char kListButtons[] = "OK(b)\t閉じる\nADD\t追加(&A)...\nDEL\t登録を解除(&D)\n";
const char kOtherAssociations[] =
    ".関連付け\nREGHTM\tHTML編集\tchoice;str=0:なし,2:HTMLエディタの一覧に登録\n";
constexpr int kOtherWidth = 128;
constexpr int kVerbsWidth = 120;
constexpr int kSpareLines = 8;

// The line of the list that starts at pos, without its line end.
std::string line_at(Text* list, intptr_t pos) {
  if (pos < 0 || pos >= text_length(list)) return {};
  const char* s = text_contents(list) + pos;
  const char* end = s;
  while (*end && *end != '\r' && *end != '\n') ++end;
  return std::string(s, end);
}

// The registry as it is now; the cursor keeps its place, or goes to the first line when the list
// got shorter than that.
void refresh(HWND view, Text* list, const AssocTarget& target) {
  list_bound_extensions(list, target);
  view_refresh(view);
  if (view_current_line(view) < 0) view_tab(view, false, true);
}

void add(HWND frame, HWND view, Text* list, Text* plan, const AssocTarget& target) {
  std::string name = extension_to_add(plan);
  if (!ask_string(frame, "追加", "拡張子(&E)", &name)) return;
  add_extension(name, target);
  refresh(view, list, target);
}

}  // namespace

void run_extension_list(HWND owner, Text* plan, const AssocTarget& target) {
  HWND frame = new_dialog_frame(owner);
  if (!frame) return;
  Text* title = text_format("%sに登録されている拡張子", "QX Writing Editor 2");
  set_frame_title(frame, title ? text_contents(title) : "");
  text_release(title);
  Text* buttons = text_new();
  text_append(buttons, kListButtons);
  set_frame_part(frame, QXID("BUTTON"), buttons);
  text_release(buttons);
  Text* list = text_new();
  list_bound_extensions(list, target);
  ViewSetup setup;
  setup.kind = ViewKind::kLines;
  setup.child = kChildMain;
  setup.text = list;
  HWND view = add_frame_view(frame, setup, 0);
  fit_frame(frame, 360, 480);
  // Room for the extensions that Add brings, beyond those listed at the start.
  RECT r{};
  GetWindowRect(frame, &r);
  SetWindowPos(frame, nullptr, 0, 0, r.right - r.left, r.bottom - r.top + kSpareLines * line_height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  layout_frame(frame);
  center_frame(frame);
  ShowWindow(frame, SW_SHOW);
  if (view) {
    SetFocus(view);
    view_tab(view, false, true);
  }
  for (;;) {
    const Id chosen = run_modal(frame);
    if (!chosen || chosen == QXID("OK") || chosen == QXID("CANCEL") || !is_frame(frame)) break;
    if (!view) continue;
    if (chosen == QXID("ADD")) {
      add(frame, view, list, plan, target);
    } else if (chosen == QXID("DEL")) {
      remove_extension(line_at(list, view_current_line(view)), target);
      refresh(view, list, target);
    }
  }
  close_frame(frame);
  text_release(list);
}

void run_other_associations(HWND owner, const std::string& editor_path) {
  Text* record = other_associations_record(editor_path);
  if (!record) return;
  if (run_item_dialog(owner, "その他の関連付け", kOtherAssociations, record, kOtherWidth)) {
    apply_other_associations(record, editor_path);
  }
  text_release(record);
}

void run_extension_verbs(HWND owner, std::string_view extension_given, const AssocTarget& target) {
  const std::string extension = dialog_extension(extension_given);
  if (refuse_script_extension(extension)) return;
  Text* record = extension_verbs_record(extension, target);
  Text* before = record ? text_copy(record) : nullptr;
  Text* description = text_format(
      "OPEN(cb text=%p id=OPEN)\t%sファイルを開く(&O)\nEDIT(cb text=%p id=EDIT)\t%sファイルの編集(&E)\n",
      record, extension.c_str(), record, extension.c_str());
  if (before && description &&
      run_item_dialog(owner, "拡張子をQX EDITORへ関連付け", text_contents(description), record,
                      kVerbsWidth)) {
    apply_extension_verbs(extension, before, record, target);
  }
  text_release(description);
  text_release(before);
  text_release(record);
}

}  // namespace qx
