// Message box button rows.
#include "ui/message_buttons.h"

#include "core/ask.h"
#include "core/format.h"

namespace qx {

Text* message_button_row(uint32_t flags) {
  static const char* const kLabels[][2] = {
      {" はい(&Y) ", "いいえ(&N)"},       {"保存する(&Y)", "保存しない(&N)"},
      {"破棄する(&Y)", "破棄しない(&N)"}, {"更新する(&Y)", "専用設定にする(&N)"},
      {"出力する(&Y)", "出力しない(&N)"}, {"前方へジャンプ(&Y)", "後方へジャンプ(&N)"},
      {"指定しない(&Y)", "指定する(&N)"},
  };
  const uint32_t kind = flags & 0xFF;
  // Kind 0 has only OK, marked (b) as the default.
  if (kind == 0) return text_format("OK(b)\t OK (&Y) \n");
  // Kinds 1 to 7 use row kind - 1; any higher kind uses the first row.
  const char* const* labels = kLabels[kind <= 7 ? kind - 1 : 0];
  const bool no_default = (flags & kAskNoIsDefault) != 0;
  // kAskNoIsDefault moves the (b) mark from OK to NO.
  return text_format("OK%s\t%s\n--sp\nNO%s\t%s\n--sp\nCANCEL\tキャンセル\n", no_default ? "" : "(b)",
                     labels[0], no_default ? "(b)" : "", labels[1]);
}

const char* message_ignore_row() {
  return "IGNORE(cb)\t今後このメッセージを表示しない(&I)\n";
}

Id message_focus(uint32_t flags) {
  // Kind 0 keeps OK even with kAskNoIsDefault, because its row has no NO.
  return (flags & kAskNoIsDefault) && (flags & 0xFF) ? QXID("NO") : QXID("OK");
}

int message_answer(Id chosen, bool ignore_checked) {
  switch (chosen) {
    case QXID("OK"):
      return ignore_checked ? kAskIgnore : kAskOk;
    case QXID("NO"):
      return kAskNo;
    case QXID("CANCEL"):
      return kAskCancel;
    default:
      // Zero keeps message_box waiting for another choice.
      return 0;
  }
}

}  // namespace qx
