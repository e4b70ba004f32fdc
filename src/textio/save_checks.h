// The save command of an editing view: saving with the changed-file check and the questions
// about read-only files.
#pragma once

#include "core/text.h"

namespace qx {

// The changed-file dialog, for the toolkit: its title and buttons.
inline constexpr char kChangedFileTitle[] = "ファイルの日付";
inline constexpr char kChangedFileButtons[] = "OK(b)\t再読み込み(&R)\nIGNORE\t無視(&N)\nCANCEL\tキャンセル\n";

// Saves the text of a view. A text loaded with the watch flag whose file another program has
// changed since (its write time differs from the recorded one) asks first: reload (the file is
// loaded again and nothing saved), save anyway, or cancel. A read-only file is written only after
// two confirmations (its attributes are put back afterwards); a file that is only hidden is
// written without questions. A failure that no declined question explains is reported with
// "保存できません". Returns 1 when the text was saved.
int save_with_checks(Text* text);

}  // namespace qx
