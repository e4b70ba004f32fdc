#!/usr/bin/env bash
# The standard installation through the wizard, driven with the keyboard only:
# 1. with no earlier installation, Enter on the welcome page goes straight to the start page and
#    Enter there finishes: the archive lands in C:\Program Files\QX WRITE 2 at its destinations
#    with its times, with idsystem.sys, idtemp.sys, the registry values, the common start-menu
#    and desktop shortcuts to qxwrite.exe, the settings of every profile that has them are
#    updated, and the editor is started after the completion message;
# 2. a second run goes to the overwrite page; a repair resets idsystem.sys to what the
#    installation writes (SETUP 2) and keeps the user's own file;
# 3. a third run that cannot write one destination file says so, says the setup failed, shows
#    no completion message and leaves idsystem.sys as it was.
# It runs in a Wine prefix of its own, removed at the end.
#   wizard_standard.sh QXSETUP.EXE WINEPREFIX QXPROBE.EXE ARCHIVE QXPAK
. "$(dirname "$0")/common.sh" "$@"
. "$(dirname "$0")/wizard.sh" "$@"

folder="$program_files\\QX WRITE 2"
editor="$folder\\qxwrite.exe"
installed=$(unix "$folder")
[ -e "$installed" ] && fail "an earlier installation is in the way: $installed"
# The settings of two profiles, this user's and the shared one, which the installation updates.
markers=()
for profile in "$user" Public; do
  marker=$(unix "C:\\users\\$profile\\AppData\\Roaming\\QXSoftware\\QXW2com")/idsystem.sys
  [ -e "$marker" ] && fail "a profile's settings are in the way: $marker"
  mkdir -p "$(dirname "$marker")"
  printf 'FONT: gothic\r\nCFGVER: 120\r\n' >"$marker"
  markers+=("$marker")
done

# 1. The first installation.
open_wizard
on_page "$page_welcome"
keys "$wizard" Return
on_page "$page_start"
keys "$wizard" Return
answer "標準（共用）でのセットアップを完了しました。" Return
ended "the first installation"
expect_editor_started "$folder"

expect_archive_installed "$folder"
[ "$(settings_fields "$installed/idsystem.sys")" = "$(printf '%s\n' "CFGVER: 100" "COMMON: 1" "ICON: QX Write 2" \
  "NEW: 0" "SCHMAT: 0" "SETUP: 1")" ] || fail "idsystem.sys: $(cat "$installed/idsystem.sys")"
for marker in "${markers[@]}"; do
  [ "$(settings_fields "$marker")" = "$(printf '%s\n' "CFGVER: 100" "COMMON: 1" "FONT: gothic" "ICON: QX Write 2" \
    "NEW: 0" "SETUP: 1")" ] || fail "profile settings $marker: $(cat "$marker")"
done
printf '管理者権限調査用のファイル\r\n削除しないでください\r\n' | iconv -f UTF-8 -t CP932 |
  cmp -s - "$installed/idtemp.sys" || fail "idtemp.sys: $(iconv -f CP932 -t UTF-8 "$installed/idtemp.sys")"

read_registry
expect_value 'HKEY_LOCAL_MACHINE\Software\QXSoftware\QXW2' folder "$folder"
expect_value 'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\App Paths\qxwrite.exe' "" "$editor"
expect_value 'HKEY_CLASSES_ROOT\Applications\qxwrite.exe' "" "$editor"
expect_value 'HKEY_CLASSES_ROOT\Applications\qxwrite.exe\shell\open\command' "" "\"$editor\" \"%1\""
uninstall_key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\QX Writing Editor 2'
expect_value "$uninstall_key" DisplayName "QX Writing Editor 2"
expect_value "$uninstall_key" UninstallString "\"$folder\\qxsetup.exe\" -uninst"

expect_link "$common_menu\\QX Write 2.lnk" "$editor"
expect_link "$desktop\\QX Write 2.lnk" "$editor"
[ -e "$(unix "$user_menu")/QX Write 2.lnk" ] && fail "a standard installation linked into the user's start menu"
echo "installed: $(cd "$installed" && find . -type f | sort | tr '\n' ' ')"

# 2. The repair over it, with a user's file and setting added.
echo "mine" >"$installed/notes.txt"
printf 'FONT: gothic\r\nCFGVER: 120\r\n' >>"$installed/idsystem.sys"
open_wizard
keys "$wizard" Return
on_page "$page_overwrite"
keys "$wizard" alt+r Return
answer "修復インストールを実行すると、設定内容は初期化されます。" Return
on_page "$page_start"
keys "$wizard" Return
answer "標準（共用）でのセットアップを完了しました。" Return
ended "the repair"
expect_editor_started "$folder"
[ "$(settings_fields "$installed/idsystem.sys")" = "$(printf '%s\n' "CFGVER: 100" "COMMON: 1" "ICON: QX Write 2" \
  "NEW: 0" "SCHMAT: 0" "SETUP: 2")" ] || fail "idsystem.sys after the repair: $(cat "$installed/idsystem.sys")"
[ "$(cat "$installed/notes.txt")" = mine ] || fail "the user's file did not survive the repair"

# 3. A destination that cannot be written: a folder stands where cmdw.txt goes.
cp "$installed/idsystem.sys" "$work/idsystem.before"
rm "$installed/cmdw.txt"
mkdir "$installed/cmdw.txt"
open_wizard
keys "$wizard" Return
on_page "$page_overwrite"
keys "$wizard" Return
on_page "$page_start"
keys "$wizard" Return
answer "$folder\\cmdw.txt が作成できません。" Return
answer "セットアップに失敗しました。" Return
ended "the failed installation"
no_message "セットアップを完了しました"
cmp -s "$work/idsystem.before" "$installed/idsystem.sys" || fail "the failed run changed idsystem.sys"
echo "ok"
