#!/usr/bin/env bash
# The association dialogs end to end, driven from outside with the keyboard as a person would:
# 1. -regext shows the notice, then the list of bound extensions; Add ".md" and "txt" (the dot
#    is added) bind them to "qxeditor.exe" beside the program; Remove takes the current line off
#    (its commands emptied) and the list follows; Enter closes the list and the setup window.
# 2. -regs registers the HTML-editor entry (where the shell keeps the open-with list of ".htm",
#    and with a message where it does not); a second -regs with なし removes it.
# 3. The stand-in editor offers the one-extension dialog for its file's extension, binding
#    itself.
# The registry keys it touches are put back as they were.
#   associations.sh QXSETUP.EXE WINEPREFIX QXWRITE.EXE
. "$(dirname "$0")/common.sh" "$1" "$2"
standin=$3

use_display

# The registry of the prefix where the program runs, through Wine's reg (output in code page 932).
reg() {
  QX_WINE_DISPLAY=1 QX_WINE_TIMEOUT=30 "$root/cmake/wine-run" --prefix "$prefix" reg "$@" 2>/dev/null |
    iconv -f CP932 -t UTF-8 | tr -d '\r'
  return "${PIPESTATUS[0]}"
}
has_key() { reg query "$1" >/dev/null; }
# The data of the named value, or of the default value; "(none)" when the key or value is missing.
value() {
  local out
  if [ -n "${2:-}" ]; then out=$(reg query "$1" /v "$2") || out=; else out=$(reg query "$1" /ve) || out=; fi
  out=$(grep -m1 'REG_' <<<"$out") || { echo "(none)"; return; }
  # A key without a default value shows it as (値の設定なし).
  sed -E 's/^.*REG_[A-Z_]+ {4}//; s/^.*REG_[A-Z_]+$//; s/^\(値の設定なし\)$/(none)/' <<<"$out"
}
expect() {  # KEY [NAME] EXPECTED
  local got
  if [ $# -eq 3 ]; then got=$(value "$1" "$2"); else got=$(value "$1"); fi
  [ "$got" = "${!#}" ] || fail "$1 ${3:+$2 }is [$got], expected [${!#}]"
}

# The id of the shown window whose title matches NAME, waiting up to about 10 seconds: a dialog
# exists a moment before it is shown, and an unshown window cannot take the keyboard.
shown() {
  local w
  for _ in $(seq 1 50); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && echo "$w" && return 0
    sleep 0.2
  done
  return 1
}

classes='HKCR'
htm='HKLM\SOFTWARE\Classes\.htm'
open_with="$htm\\OpenWithList"
# What was there before: removed again at the end, or put back.
txt_before=$(value "$classes\\.txt")
made=()
for key in "$classes\\.md" "$classes\\text_mdfile" "$classes\\text_txtfile" "$htm" "$open_with\\QX WRITE 2.0"; do
  has_key "$key" || made+=("$key")
done
has_key "$classes\\.txt" || made+=("$classes\\.txt")
restore() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  for key in "${made[@]}"; do reg delete "$key" /f >/dev/null; done
  if [ "$txt_before" != "(none)" ]; then reg add "$classes\\.txt" /ve /d "$txt_before" /f >/dev/null; fi
  rm -rf "$work"
}
trap restore EXIT

editor="\"$(win "$(cd "$(dirname "$exe")" && pwd)")\\qxeditor.exe\""
command="$editor \"%1\""

# 1. The extension list.
start -regext
notice=$(shown '^QX Writing Editor$') || fail "no notice before the extension list"
keys "$notice" Return
list=$(shown "QX Writing Editor 2に登録されている拡張子") || fail "the extension list did not appear"
status_text | grep -q "^以下にインストールされているQX Writing Editor 2に拡張子を関連づけます" ||
  fail "no heading in the status log: $(status_text)"

# A for 追加(&A); the question comes with ".txt" selected, which the typing replaces.
add() {
  keys "$list" a
  local ask
  ask=$(shown '^追加$') || fail "Add asked nothing"
  keys "$ask" "$@" Return
  for _ in $(seq 1 50); do xdotool search --name '^追加$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "the question stayed open"
}
add period m d
add t x t

expect "$classes\\.md" text_mdfile
expect "$classes\\text_mdfile\\shell\\edit\\command" "$command"
expect "$classes\\text_mdfile\\shell\\open\\command" "$command"
expect "$classes\\text_mdfile" "(none)"
has_key "$classes\\text_mdfile\\DefaultIcon" && fail ".md got an icon"
expect "$classes\\.txt" text_txtfile
expect "$classes\\text_txtfile" "テキスト ドキュメント"
expect "$classes\\text_txtfile" EditFlags 0x10000
expect "$classes\\text_txtfile\\DefaultIcon" "$editor,2"
expect "$classes\\text_txtfile\\shell\\edit\\command" "$command"
expect "$classes\\text_txtfile\\shell\\open\\command" "$command"

# D for 登録を解除(&D) on the first line, .md; the list then holds .txt alone, so a second D
# takes .txt.
keys "$list" d
sleep 0.5
expect "$classes\\text_mdfile\\shell\\edit\\command" ""
expect "$classes\\text_mdfile\\shell\\open\\command" ""
expect "$classes\\text_txtfile\\shell\\edit\\command" "$command"
keys "$list" d
sleep 0.5
expect "$classes\\text_txtfile\\shell\\edit\\command" ""
expect "$classes\\text_txtfile\\shell\\open\\command" ""

# Enter is 閉じる, the list's default button; the setup window goes with it.
keys "$list" Return
ended "closing the extension list"

# 2. The other associations: Down chooses HTMLエディタの一覧に登録, Enter is OK.
regs() {
  start -regs
  local dialog
  dialog=$(shown '^その他の関連付け$') || fail "-regs showed no dialog"
  keys "$dialog" "$1" Return
}
if ! has_key "$open_with"; then
  # Without the shell's open-with list there is nowhere to register: the user is told.
  regs Down
  box=$(shown '^QX Writing Editor$') || fail "no message about the failed registration"
  keys "$box" Return
  ended "the failed registration"
  has_key "$open_with\\QX WRITE 2.0" && fail "the entry was written without the open-with list"
  reg add "$open_with" /f >/dev/null || fail "cannot make the open-with list"
  made+=("$open_with")
fi
rm -f "$log"
regs Down
ended "registering the HTML editor"
expect "$open_with\\QX WRITE 2.0\\shell\\edit\\command" "$command"
status_text | grep -q "HTMLエディタの一覧に登録しました" || fail "no report of the registration: $(status_text)"

# The dialog now starts on the registered entry; Up goes back to なし.
regs Up
ended "removing the HTML editor"
has_key "$open_with\\QX WRITE 2.0" && fail "the HTML-editor entry is still there"
has_key "$open_with" || fail "the open-with list went with the entry"

# 3. ファイル(&F), 拡張子の関連付け(&A): the boxes of .md start clear (its commands were emptied
#    in 1.); O checks 開く, Enter is OK. 閉じる(&X) ends the editor.
echo "text" >"$work/note.md"
start_program "$standin" "$(win "$work/note.md")"
view=$(shown 'note\.md') || fail "the stand-in editor did not appear"
keys "$view" alt+f a
dialog=$(shown '^拡張子をQX EDITORへ関連付け$') || fail "the editor offered no association dialog"
keys "$dialog" o Return
keys "$view" alt+f x
ended "closing the stand-in editor"
self="\"$(win "$(cd "$(dirname "$standin")" && pwd)")\\$(basename "$standin")\" \"%1\""
expect "$classes\\text_mdfile\\shell\\open\\command" "$self"
expect "$classes\\text_mdfile\\shell\\edit\\command" ""
echo "ok"
