#!/usr/bin/env bash
# The user-only installation through the custom path of the wizard, driven with the keyboard only:
# 1. a folder below C:\Program Files is refused for a user-only installation: the wizard says so
#    and stays on the folder page;
# 2. a folder under the user's application data is taken: the files land there, the "folder"
#    value goes to HKEY_CURRENT_USER, the shortcut to the user's start menu (the desktop one was
#    switched off), idsystem.sys says COMMON 0, and answering No to the completion question
#    leaves the editor closed; a later run finds that folder again with the folder page's
#    button for the previous folder and goes on to the overwrite page, then the options;
# 3. a folder that cannot be made (its parent is a file) is reported, the setup fails with its
#    message, no completion message, and nothing of it reaches the registry.
# It runs in a Wine prefix of its own, removed at the end.
#   wizard_user.sh QXSETUP.EXE WINEPREFIX QXPROBE.EXE ARCHIVE QXPAK
. "$(dirname "$0")/common.sh" "$@"
. "$(dirname "$0")/wizard.sh" "$@"

parent="$app_data\\QXSoftware"
folder="$parent\\QX e2e"
editor="$folder\\qxwrite.exe"
installed=$(unix "$folder")
[ -e "$installed" ] && fail "an earlier installation is in the way: $installed"
# The wizard makes the default parent folder of user-only installations when it is missing.

# Through the custom path to the folder page of a user-only installation.
to_user_folder_page() {
  open_wizard
  keys "$wizard" Down Return
  on_page "$page_kind"
  keys "$wizard" alt+u Return
  on_page "$page_folder"
}

# 1. The folder rule.
to_user_folder_page
keys "$wizard" alt+d
replace_text "$wizard" 'C:\Program Files\Mine'
keys "$wizard" Return
answer "フォルダの指定が間違っています。" Return
[[ $message == *"[標準]セットアップではC:\\Program Files以下に、"*"[ユーザ専用]ではC:\\Program Files以外のフォルダ"* ]] ||
  fail "the folder rule's message: $message"
sleep 0.5
on_page "$page_folder"

# 2. A folder under the application data.
keys "$wizard" alt+d
replace_text "$wizard" "$parent"
keys "$wizard" Tab Tab Tab  # past the two buttons to the folder name
replace_text "$wizard" "QX e2e"
keys "$wizard" Return
on_page "$page_options"
keys "$wizard" alt+k Return
on_page "$page_start"
keys "$wizard" Return
answer "message: セットアップを完了しました。" n
ended "the user-only installation"
probe window TextWPP2 qxwrite.exe 3 && fail "the editor started after No"

expect_archive_installed "$folder"
settings=$(settings_fields "$installed/idsystem.sys")
[[ $settings == *"COMMON: 0"*"ICON: QX Write 2 ($user)"*"SETUP: 1"* ]] || fail "idsystem.sys: $settings"
read_registry
expect_value 'HKEY_CURRENT_USER\Software\QXSoftware\QXW2' folder "$folder"
[ "$(value_of 'HKEY_LOCAL_MACHINE\Software\QXSoftware\QXW2' folder)" = "$folder" ] &&
  fail "a user-only installation wrote its folder under HKEY_LOCAL_MACHINE"
expect_link "$user_menu\\QX Write 2 ($user).lnk" "$editor"
[ -e "$(unix "$common_menu")/QX Write 2 ($user).lnk" ] && fail "a user-only installation linked into the common start menu"
[ -e "$(unix "$desktop")/QX Write 2 ($user).lnk" ] && fail "a desktop shortcut although it was switched off"

# The previous folder, read back from the registry with the folder page's button, holds the
# installation now: the custom path goes on to the overwrite page and then to the options.
to_user_folder_page
keys "$wizard" alt+p Return
on_page "$page_overwrite"
keys "$wizard" Return
on_page "$page_options"
keys "$wizard" Escape
ended "cancelling the wizard"

# 3. A folder that cannot be made.
touch "$work/blocker"
blocked="$(win "$work/blocker")"
to_user_folder_page
keys "$wizard" alt+d
replace_text "$wizard" "$blocked"
keys "$wizard" Return
on_page "$page_options"
keys "$wizard" Return
on_page "$page_start"
keys "$wizard" Return
answer "$blocked\\QX WRITE 2が作成できません" Return
answer "セットアップに失敗しました。" Return
ended "the failed installation"
no_message "セットアップを完了しました"
read_registry
expect_value 'HKEY_CURRENT_USER\Software\QXSoftware\QXW2' folder "$folder"
echo "ok"
