#!/usr/bin/env bash
# The interactive uninstall end to end, answered with the keyboard as a person would, in a prefix
# of its own:
# 1. after an unattended installation, the installed qxsetup.exe started with -uninst asks first;
#    Return takes the default answer, No, and nothing is removed;
# 2. started again and answered yes, it removes the files of its lists, the shortcuts and the
#    uninstall entry, says so and ends with exit code 0; the user's own file and the folder stay
#    (and the running qxsetup.exe, which the system does not let go);
# 3. started with -uninst from a folder that holds no installation (no idsystem.sys), it says so
#    and deletes nothing.
#   uninstall.sh QXSETUP.EXE WINEPREFIX
. "$(dirname "$0")/common.sh" "$@"
private_prefix
use_display

uninstall_entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QX Writing Editor 2'
inst=$work/inst
cp "$exe" "$work/qxsetup.exe"
run_line "\"$(win "$work/qxsetup.exe")\" -quiet -user -dst(\"$(win "$inst")\")" ||
  fail "install exit code $?: $(status_text)"
mapfile -t installed < <(cd "$inst" && find . -type f | sort)
# The shortcuts the installation echoed, as Linux paths in the prefix.
mapfile -t links < <(status_text | tr -d '\r' | grep '^C:.*\.lnk$' | sed -e 's|\\|/|g' -e "s|^C:|$prefix-gui/drive_c|")
[ "${#links[@]}" -eq 2 ] || fail "expected a start-menu and a desktop shortcut: $(status_text)"
for l in "${links[@]}"; do [ -f "$l" ] || fail "no shortcut $l"; done
registry_has "$uninstall_entry" || fail "no uninstall entry"
echo "mine" >"$inst/notes.txt"
echo "installed ${#installed[@]} files"

# 1. Return answers the confirmation with its default, No.
rm -f "$log"
start_program "$inst/qxsetup.exe" -uninst
box=$(message_box 1) || fail "no confirmation: $(status_text)"
status_text | grep -q "^message: プログラムフォルダ" || fail "not the confirmation: $(status_text)"
status_text | grep -qF "    $(win "$inst")" || fail "the confirmation does not name the folder: $(status_text)"
status_text | grep -q "^QX Writing Editor 2をアンインストールしますか？" || fail "not the confirmation: $(status_text)"
keys "$box" Return
ended "declining the uninstall"
for f in "${installed[@]}"; do [ -f "$inst/$f" ] || fail "declined, but $f is gone"; done

# 2. Yes removes the installation.
rm -f "$log"
start_program "$inst/qxsetup.exe" -uninst
box=$(message_box 1) || fail "no confirmation: $(status_text)"
keys "$box" y
box=$(message_box 2) || fail "no completion message: $(status_text)"
status_text | grep -q "^message: アンインストールが完了しました" || fail "not the completion message: $(status_text)"
keys "$box" Return
ended "the uninstall"
for f in "${installed[@]}"; do
  [ "$f" = ./qxsetup.exe ] && continue
  [ -e "$inst/$f" ] && fail "left after uninstall: $f"
done
for d in sample textc imgw; do [ -e "$inst/$d" ] && fail "folder left after uninstall: $d"; done
for l in "${links[@]}"; do [ -e "$l" ] && fail "shortcut left after uninstall: $l"; done
registry_has "$uninstall_entry" && fail "the uninstall entry is left"
[ "$(cat "$inst/notes.txt")" = mine ] || fail "the user's own file was touched"
echo "after uninstall: $(ls "$inst" | tr '\n' ' ')"

# 3. A folder without an installation: told so, nothing deleted.
other=$work/other
mkdir -p "$other"
cp "$exe" "$other/qxsetup.exe"
touch "$other/readme.txt" "$other/qx.cfg" "$other/tool.c" "$other/spell.dic"
before=$(ls -l --time-style=full-iso "$other")
rm -f "$log"
start_program "$other/qxsetup.exe" -uninst
box=$(message_box 1) || fail "no message for a folder without an installation: $(status_text)"
status_text | grep -q "^にはQX Writing Editor 2のインストール情報(idsystem.sys)がありません。" ||
  fail "not the refusal: $(status_text)"
keys "$box" Return
ended "the refused uninstall"
[ "$(ls -l --time-style=full-iso "$other")" = "$before" ] || fail "the refused uninstall changed the folder"
echo "ok"
