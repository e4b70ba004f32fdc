#!/usr/bin/env bash
# The setup window end to end: qxsetup.exe starts under Wine on the virtual display; from outside,
# with the keyboard, its menu opens, STAT shows the status window with the setup's status line
# (the program mirrors its status log to the file named by QX_STATUS_LOG), and the menu's EXIT
# ends the program with exit code 0.
#   setup_window.sh QXSETUP.EXE WINEPREFIX
set -u
exe=$1
prefix=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# The display of the test prefix: the one its Wine helpers live on.
display=$("$root/cmake/wine-display" "$prefix-gui") || fail "no virtual display"
export DISPLAY=$display

log=$work/status.log
QX_WINE_DISPLAY=1 QX_WINE_TIMEOUT=90 QX_STATUS_LOG="Z:${log//\//\\}" \
  "$root/cmake/wine-run" --prefix "$prefix" "$exe" >"$work/out" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --name "QX Writing Editor 2" | head -1)
[ -n "$window" ] || fail "the setup window did not appear"
echo "setup window $window"

# The setup starts itself half a second after the window opens.
for _ in $(seq 1 50); do
  grep -q "^SET:" "$log" 2>/dev/null && break
  sleep 0.1
done
grep -q "^SET:" "$log" 2>/dev/null || fail "no status line of the setup run"

# Alt opens the menu bar, Down its pull-down, T chooses ステータス表示(&T).
menu() {
  xdotool windowfocus --sync "$window" || fail "cannot focus the setup window"
  sleep 0.3
  xdotool key alt
  sleep 0.3
  xdotool key Down
  sleep 0.3
  xdotool key "$1"
}
menu t
status=$(timeout 10 xdotool search --sync --name "ステータス" | head -1)
[ -n "$status" ] || fail "STAT showed no status window"
echo "status window $status"
line=$(iconv -f CP932 -t UTF-8 "$log" | grep "^SET:")
[ "$line" = "SET: この版のセットアップではまだ実行できません"$'\r' ] || fail "unexpected status line: $line"

# 終了(&C/&X) ends the program.
menu x
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after EXIT"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || fail "exit code $rc: $(cat "$work/out")"
echo "ok"
