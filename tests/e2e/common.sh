# What the end-to-end scripts share: their two arguments, a scratch folder removed at the end,
# the failure exit (which also ends a program the script started, whose process id is $pid),
# and the ways to start the program and drive its windows as a person would.
#   . common.sh QXSETUP.EXE WINEPREFIX
set -u
exe=$1
prefix=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pid=

fail() {
  echo "FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# A Linux path as the program sees it.
win() { echo "Z:${1//\//\\}"; }

# The status log of the program: it mirrors every status line to the file named by
# QX_STATUS_LOG, in code page 932. status_text prints it as UTF-8.
log=$work/status.log
status_text() { iconv -f CP932 -t UTF-8 "$log" 2>/dev/null; }

# Moves the script into a fresh Wine prefix inside the scratch folder, made with a private home
# folder (Wine links the profile's desktop to the home folder), so that the shortcuts and
# registry entries an installation makes reach neither the real home nor the shared prefix.
# Its server and virtual display end with the script. Call it before use_display.
private_prefix() {
  export HOME=$work/home
  mkdir -p "$HOME/Desktop"
  prefix=$work/prefix
  trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; "$root/cmake/wine-stop" "$prefix"; rm -rf "$work"' EXIT
}

# True when the registry KEY exists in the prefix where the program runs.
registry_has() {
  QX_WINE_DISPLAY=1 "$root/cmake/wine-run" --prefix "$prefix" reg query "$1" >/dev/null 2>&1
}

# The virtual display of the test prefix, where the program's windows appear.
use_display() {
  display=$("$root/cmake/wine-display" "$prefix-gui") || fail "no virtual display"
  export DISPLAY=$display
}

# Starts PROGRAM ARGS... under Wine on the virtual display, in the background ($pid).
start_program() {
  QX_WINE_DISPLAY=1 QX_WINE_TIMEOUT=${QX_WINE_TIMEOUT:-90} QX_STATUS_LOG="$(win "$log")" \
    "$root/cmake/wine-run" --prefix "$prefix" "$@" >"$work/out" 2>&1 &
  pid=$!
}
# Starts the setup program with ARGS...
start() { start_program "$exe" "$@"; }

# Runs one command line (Windows form) through cmd and a batch file, so that it reaches the
# program exactly as typed (wine escapes quotes in its arguments); waits for it and returns the
# program's exit code.
run_line() {
  printf '@echo off\r\n%s\r\nexit /b %%errorlevel%%\r\n' "$1" >"$work/run.bat"
  QX_WINE_DISPLAY=1 QX_WINE_TIMEOUT=${QX_WINE_TIMEOUT:-90} QX_STATUS_LOG="$(win "$log")" \
    "$root/cmake/wine-run" --prefix "$prefix" cmd /c "$(win "$work/run.bat")" >"$work/out" 2>&1
}

# Waits for the started program to end and checks its exit code (EXPECTED, default 0).
#   ended WHAT [EXPECTED]
ended() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end after $1"
  wait "$pid"
  local rc=$?
  pid=
  [ "$rc" -eq "${2:-0}" ] || fail "exit code $rc after $1: $(cat "$work/out")"
}

# Prints the id of a window whose title matches NAME and which is none of the ids EXCEPT...,
# waiting up to about 10 seconds; prints nothing when none appears.
#   find_window NAME [EXCEPT...]
find_window() {
  local name=$1 w e
  shift
  for _ in $(seq 1 50); do
    for w in $(xdotool search --name "$name" 2>/dev/null); do
      for e in "$@"; do [ "$w" = "$e" ] && continue 2; done
      echo "$w"
      return 0
    done
    sleep 0.2
  done
  return 1
}

# How many message boxes the program has shown (the status log file names each message shown,
# after "message: "); message_box waits until it has shown its COUNT-th one and prints the id of
# the box's window.
messages_shown() { cat "$log" 2>/dev/null | grep -c '^message: '; }
message_box() {
  for _ in $(seq 1 100); do
    [ "$(messages_shown)" -ge "$1" ] && break
    sleep 0.1
  done
  [ "$(messages_shown)" -ge "$1" ] || return 1
  find_window '^QX Writing Editor$'
}

# Gives WINDOW the keyboard focus and types KEYS... (xdotool key names), a little apart.
keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" || fail "cannot focus window $window"
  sleep 0.3
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.3
  done
}
