# Driving the setup wizard with the keyboard, answering the program's message boxes and checking
# what an installation wrote, in a Wine prefix of the script's own. Sourced after common.sh:
#   . common.sh QXSETUP.EXE WINEPREFIX QXPROBE.EXE ARCHIVE QXPAK
# QXPROBE.EXE reads shortcuts and windows inside Wine; ARCHIVE is the archive that QXSETUP.EXE
# carries and QXPAK the native tool that unpacks it, so that the installed files can be compared.
probe=$3
archive=$4
qxpak=$5
private_prefix
use_display
gui=$prefix-gui
# The prefix is made before the scripts put files into it.
QX_WINE_DISPLAY=1 "$root/cmake/wine-run" --prefix "$prefix" cmd /c exit >/dev/null 2>&1 ||
  fail "cannot make the Wine prefix"
user=$(id -un)

# The wizard's window takes the title of its current page.
page_welcome="QX Writing Editor 2 セットアップ"
page_kind="インストールの種類 - QX Writing Editor 2"
page_folder="インストール先 - QX Writing Editor 2"
page_overwrite="上書きインストール - QX Writing Editor 2"
page_options="オプション - QX Writing Editor 2"
page_start="QX Writing Editor 2"

# Windows folders of the prefix's user, as the program sees them and as Linux does.
program_files='C:\Program Files'
app_data="C:\\users\\$user\\AppData\\Roaming"
common_menu='C:\ProgramData\Microsoft\Windows\Start Menu\Programs'
user_menu="$app_data\\Microsoft\\Windows\\Start Menu\\Programs"
desktop="C:\\users\\$user\\Desktop"
unix() {
  local p=${1//\\//}
  echo "$gui/drive_c/${p#C:/}"
}

# Everything an installation may write to the registry, at the highest key it may create.
registry_keys=(
  'HKLM\Software\QXSoftware'
  'HKCU\Software\QXSoftware'
  'HKCR\Applications\qxwrite.exe'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\qxwrite.exe'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QX Writing Editor 2'
)
# Runs Windows command lines, one per argument, in one cmd; their output is in $work/out.
run_lines() {
  run_line "$(printf '%s\r\n' "$@")"
}

# Reads every key above with its subkeys into $work/registry.txt (UTF-8, LF line ends).
read_registry() {
  local lines=() key
  for key in "${registry_keys[@]}"; do lines+=("reg query \"$key\" /s"); done
  run_lines "${lines[@]}"
  iconv -f CP932 -t UTF-8 "$work/out" | tr -d '\r' >"$work/registry.txt"
}

# Prints the string value NAME ("" for the default) of KEY (spelt as reg query prints it:
# HKEY_LOCAL_MACHINE\...) from the last read_registry.
value_of() {
  KEY=$1 NAME=$2 awk '
    /^HKEY/ { here = (toupper($0) == toupper(ENVIRON["KEY"])) }
    here && /    REG_SZ    / {
      split($0, part, "    REG_SZ    ")
      n = part[1]; sub(/^ +/, "", n)
      if ((ENVIRON["NAME"] == "" && n ~ /^\(.*\)$/) || n == ENVIRON["NAME"]) { print part[2]; exit }
    }' "$work/registry.txt"
}

# Fails unless the value NAME of KEY is the string DATA.
expect_value() {
  local got
  got=$(value_of "$1" "$2")
  [ "$got" = "$3" ] || fail "registry $1 \"$2\": \"$got\", expected \"$3\""
}

# Runs the probe inside the test prefix (stdout as UTF-8).
probe() {
  QX_WINE_TIMEOUT=30 QX_WINE_DISPLAY=1 "$root/cmake/wine-run" --prefix "$prefix" "$probe" "$@" 2>/dev/null |
    iconv -f CP932 -t UTF-8 | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

# Starts the setup program with ARGS... and waits for the wizard ($wizard), which the setup
# window ($setup) opens by itself.
open_wizard() {
  rm -f "$log"
  answered=0
  start "$@"
  setup=$(timeout 30 xdotool search --sync --name "^$page_welcome\$" | head -1)
  [ -n "$setup" ] || fail "the setup window did not appear"
  wizard=$(find_window "^$page_welcome\$" "$setup") || fail "the setup wizard did not appear"
}

# Waits until the wizard shows the page titled TITLE.
on_page() {
  local name
  for _ in $(seq 1 50); do
    name=$(xdotool getwindowname "$wizard" 2>/dev/null)
    [ "$name" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the wizard shows \"$name\", expected \"$1\""
}

# Types TEXT into the field that has the focus in WINDOW, replacing what it held.
replace_text() {
  keys "$1" Home shift+End BackSpace
  xdotool type --delay 30 "$2"
}

# The status log with every message on lines of its own. The program mirrors each message to
# the log as "message: ...", also in the middle of a status line that is being written.
messages_text() {
  status_text | tr -d '\r' | sed 's/message: /\nmessage: /g'
}

# Waits for the next message box, checks that its message holds TEXT, and answers it with
# KEY. The whole of the message is kept in $message.
answer() {
  local text=$1 key=$2 box count
  for _ in $(seq 1 100); do
    count=$(messages_text | grep -c '^message: ')
    [ "$count" -gt "$answered" ] && break
    sleep 0.1
  done
  [ "$count" -gt "$answered" ] || fail "no message box came (expected \"$text\"): $(status_text | tail -5)"
  answered=$count
  message=$(messages_text | awk -v n="$count" '/^message: / { m++ } m == n')
  [[ $message == *"$text"* ]] || fail "the message box says \"$message\", expected \"$text\""
  box=$(find_window '^QX Writing Editor$') || fail "no message box window for \"$text\""
  keys "$box" "$key"
  for _ in $(seq 1 50); do
    xdotool getwindowname "$box" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the message box \"$text\" stayed after $key"
}

# Fails if the run showed a message holding TEXT.
no_message() {
  messages_text | grep -q "^message: .*$1" && fail "unexpected message: $1"
  return 0
}

# Checks that FOLDER (Windows path) holds every entry of the archive at its destinations, with
# the bytes and the last-write time each destination is due: the entry's own time, or 28 July
# 2008 00:00 local time for the samples.
expect_archive_installed() {
  local folder=$(unix "$1") expected=$work/expected name lower dest rest kind
  local fixed=$(date -d '2008-07-28 00:00:00' +%s)
  rm -rf "$expected"
  "$qxpak" extract "$archive" "$expected" >/dev/null || fail "cannot unpack the archive"
  while IFS=$'\t' read -r name rest; do
    lower=${name,,}
    dest=()
    case $lower in
      txtool.c | txmacro.c | txcust.c | txcalc.c | txiface.c | txproof.c | txtag.c | txspeak.c | txlib.c | \
        txhtml.c | txqxw1.c | txepub.c | txfiler.c) dest+=("textc/system/$name date") ;;
    esac
    case $lower in txcard.c | txedit.c | txplugin.c | txdos.c) dest+=("textc/sample/$name fixed") ;; esac
    case $lower in
      *.jpg | maihime.txt | maihime.scr | qx6.txz | txsample.c | txplugin.c | hc*.bmp | editor.txz)
        dest+=("sample/$name fixed") ;;
    esac
    case $lower in
      [wi]*.png) dest+=("imgw/$name date") ;;
      *) [ ${#dest[@]} -eq 0 ] || [ "$lower" = editor.txz ] && dest+=("$name date") ;;
    esac
    for d in "${dest[@]}"; do
      kind=${d##* }
      d=${d% *}
      [ -f "$folder/$d" ] || fail "not installed: $d"
      # The dictionaries are written as stored, without decoding.
      case $lower in dic?a.ime) ;; *) cmp -s "$expected/$name" "$folder/$d" || fail "wrong contents: $d" ;; esac
      local want=$(stat -c %Y "$expected/$name")
      [ "$kind" = fixed ] && want=$fixed
      [ "$(stat -c %Y "$folder/$d")" = "$want" ] || fail "wrong time on $d: $(stat -c %y "$folder/$d")"
    done
  done < <("$qxpak" list "$archive")
}

# The fields of the settings file FILE, one "NAME: value" a line, sorted.
settings_fields() {
  tr -d '\r' <"$1" | grep -v '^$' | sort
}

# Checks that the editor FOLDER\qxwrite.exe was started: its window of the editor's class
# appears. A build whose archive still carries a placeholder (a program that ends at once, with
# no window class inside) is only noted.
expect_editor_started() {
  if LC_ALL=C grep -q -a -P 'T\x00e\x00x\x00t\x00W\x00P\x00P\x002\x00' "$(unix "$1")/qxwrite.exe"; then
    probe window TextWPP2 qxwrite.exe 10 || fail "the editor did not start"
    probe close TextWPP2 qxwrite.exe
  else
    echo "note: the installed qxwrite.exe is a placeholder without a window; its start was not checked"
  fi
}

# Fails unless the shortcut LINK (Windows path) exists and starts TARGET, with TARGET's first icon.
expect_link() {
  local link=$1 target=$2 got
  [ -f "$(unix "$link")" ] || fail "no shortcut $link"
  got=$(probe link "$link") || fail "cannot read the shortcut $link"
  [ "$got" = "$target"$'\n'"$target,0" ] || fail "shortcut $link leads to: $got"
}
