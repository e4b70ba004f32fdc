#!/usr/bin/env bash
# The setup window end to end, driven from outside with the keyboard as a person would:
# 1. a plain start opens the setup window and, half a second later, the setup wizard; Esc cancels
#    it, and the program ends with exit code 0;
# 2. started with -regext (which stops the setup timer), the window stays: its menu opens, STAT
#    shows the status window with the status lines (the program mirrors its status log to the
#    file named by QX_STATUS_LOG), and the menu's EXIT ends the program with exit code 0.
#   setup_window.sh QXSETUP.EXE WINEPREFIX
. "$(dirname "$0")/common.sh" "$@"

# The display of the test prefix: the one its Wine helpers live on.
display=$("$root/cmake/wine-display" "$prefix-gui") || fail "no virtual display"
export DISPLAY=$display

log=$work/status.log
start() {
  QX_WINE_DISPLAY=1 QX_WINE_TIMEOUT=90 QX_STATUS_LOG="Z:${log//\//\\}" \
    "$root/cmake/wine-run" --prefix "$prefix" "$exe" "$@" >"$work/out" 2>&1 &
  pid=$!
}
# Waits for the program to end and checks its exit code.
ended() {
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end after $1"
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || fail "exit code $rc after $1: $(cat "$work/out")"
  pid=
}

# 1. The plain start: the wizard comes by itself; its welcome page says ようこそ.
start
window=$(timeout 30 xdotool search --sync --name "QX Writing Editor 2" | head -1)
[ -n "$window" ] || fail "the setup window did not appear"
wizard=
for _ in $(seq 1 50); do
  for w in $(xdotool search --name "QX Writing Editor 2" 2>/dev/null); do
    [ "$w" != "$window" ] && wizard=$w
  done
  [ -n "$wizard" ] && break
  sleep 0.2
done
[ -n "$wizard" ] || fail "the setup wizard did not appear"
echo "wizard $wizard"
sleep 1
xdotool windowfocus --sync "$wizard" || fail "cannot focus the wizard"
sleep 0.3
xdotool key Escape
ended "cancelling the wizard"

# 2. With -regext the setup does not start, and the window stays for its menu.
rm -f "$log"
start -regext
window=$(timeout 30 xdotool search --sync --name "QX Writing Editor 2" | head -1)
[ -n "$window" ] || fail "the setup window did not appear"
echo "setup window $window"
for _ in $(seq 1 50); do
  grep -q "^REGEXT:" "$log" 2>/dev/null && break
  sleep 0.1
done
grep -q "^REGEXT:" "$log" 2>/dev/null || fail "no status line of REGEXT"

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
grep -q "^common: 1" "$log" || fail "STAT printed no status lines: $(iconv -f CP932 -t UTF-8 "$log")"

# 終了(&C/&X) ends the program.
menu x
ended "EXIT"
echo "ok"
