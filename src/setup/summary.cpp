// The start page's summary of what is about to be installed.
#include "setup/summary.h"

#include "core/format.h"
#include "core/record.h"
#include "setup/plan.h"

namespace qx {
namespace {

// Any nonzero value counts as chosen.
bool on(Text* plan, Id key) {
  return record_get_int(plan, key) != 0;
}

}  // namespace

Text* setup_summary(Text* plan, bool installed) {
  Text* s = text_new();
  if (!s) return nullptr;
  text_print(s, "インストール先\t%s\n", installation_folder(plan).c_str());
  text_print(s, "種類\t%s", on(plan, QXID("COMMON")) ? "標準ユーザインストール" : "ユーザ専用セットアップ");
  // RESCUE takes precedence over installed.
  text_print(s, on(plan, QXID("RESCUE")) ? "　修復インストール\n"
                : installed              ? "　上書きインストール\n"
                                         : "　新規インストール\n");
  text_print(s, "関連付け\t");
  int chosen = 0;
  for (const AssociationOption& option : kAssociationOptions) {
    if (!on(plan, option.key)) continue;
    // The first chosen extension is printed bare and each later one is preceded by "・", so two
    // choices print as first・second.
    text_print(s, chosen++ ? "・%id" : "%id", option.extension);
  }
  // With no extension chosen, the line reads "なし".
  text_print(s, chosen ? " ファイル\n" : "なし\n");
  text_print(s, "名前\t%cs\n", record_string(plan, QXID("ICON")).c_str());
  text_print(s, "オプション\t");
  // Chosen options print in this table's order on one line. Each label ends in a full-width space
  // that separates it from the next.
  static constexpr struct {
    Id key;
    const char* label;
  } kOptions[] = {
      {QXID("REGSM"), "スタートメニューに登録　"},
      {QXID("REGDT"), "デスクトップに登録　"},
      {QXID("REGBRD"), "デスクトップにQX Boardのアイコンを登録　"},
      {QXID("REGFIR"), "デスクトップにQX Filerのアイコンを登録　"},
      {QXID("REGEXE"), "レジストリに登録　"},
      {QXID("SPEAK"), "音声化　"},
  };
  for (const auto& option : kOptions) {
    if (on(plan, option.key)) text_print(s, option.label);
  }
  text_print(s, "\n");
  return s;
}

}  // namespace qx
