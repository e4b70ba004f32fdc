#!/usr/bin/env bash
# Unattended installations that fail, in a prefix of its own: each ends with exit code 1, its log
# holds the messages a person would have seen and no completion message, and an earlier
# installation stays usable.
# 1. The installation folder cannot be made (its parent is a file), or its "sample" folder cannot
#    (a file holds the name): nothing is written.
# 2. A file of an earlier installation is read-only: the other files are written, the steps after
#    them are skipped (idsystem.sys keeps its contents), the read-only file and the user's own
#    files keep theirs, no temporary file is left, and the earlier installation still uninstalls.
#   install_failures.sh QXSETUP.EXE WINEPREFIX
. "$(dirname "$0")/common.sh" "$@"
private_prefix

cp "$exe" "$work/qxsetup.exe"
install_into() {
  rm -f "$work/install.log"
  run_line "\"$(win "$work/qxsetup.exe")\" -quiet -user -dst(\"$(win "$1")\") -log(\"$(win "$work/install.log")\")"
}
install_log() { iconv -f CP932 -t UTF-8 "$work/install.log" 2>/dev/null | tr -d '\r'; }
# Checks the outcome of a failed run: exit code 1 (RC), the log holds MESSAGE and the failure
# message, and no completion message.
failed_with() {
  [ "$1" -eq 1 ] || fail "exit code $1 for a failed installation: $(install_log)"
  install_log | grep -qF "$2" || fail "the log lacks \"$2\": $(install_log)"
  install_log | grep -q "^セットアップに失敗しました。" || fail "the log lacks the failure message: $(install_log)"
  install_log | grep -q "セットアップを完了しました" && fail "a failed run reports completion: $(install_log)"
  install_log | grep -q "^セットアップ: 失敗" || fail "the log does not say it failed: $(install_log)"
}

# 1. Folders that cannot be made.
echo "a file" >"$work/file"
install_into "$work/file/inst"
failed_with $? "$(win "$work/file/inst")が作成できません"
[ -f "$work/file" ] || fail "the file in the way was touched"
mkdir "$work/samples"
echo "a file" >"$work/samples/sample"
install_into "$work/samples"
failed_with $? "$(win "$work/samples/sample")が作成できません"
[ "$(ls "$work/samples")" = sample ] || fail "files were written: $(ls "$work/samples")"

# 2. An earlier installation with a read-only file.
inst=$work/inst
install_into "$inst" || fail "install exit code $?: $(install_log)"
printf 'older notes\r\n' >"$inst/qxw2.txt"
chmod a-w "$inst/qxw2.txt"
echo "mine" >"$inst/config.txt"
cp "$inst/idsystem.sys" "$work/idsystem.before"
listing=$(cd "$inst" && find . | sort)
install_into "$inst"
failed_with $? "$(win "$inst/qxw2.txt") が作成できません。"
cmp -s "$inst/idsystem.sys" "$work/idsystem.before" || fail "idsystem.sys changed"
[ "$(cat "$inst/qxw2.txt")" = "$(printf 'older notes\r')" ] || fail "the read-only file changed"
[ "$(cat "$inst/config.txt")" = mine ] || fail "the user's own file changed"
[ "$(cd "$inst" && find . | sort)" = "$listing" ] || fail "files came or went: $(cd "$inst" && find . | sort)"
install_log | grep -qF "$(win "$inst/textc/system/txtool.c")" || fail "the other files were not written"

chmod u+w "$inst/qxw2.txt"
rm -f "$work/install.log"
run_line "\"$(win "$inst/qxsetup.exe")\" -uninst -quiet -log(\"$(win "$work/install.log")\")" ||
  fail "the earlier installation does not uninstall: $(install_log)"
[ -e "$inst/qxw2.txt" ] && fail "the uninstall left qxw2.txt"
echo "ok"
