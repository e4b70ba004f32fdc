#!/usr/bin/env bash
# The setup window end to end, driven from outside with the keyboard as a person would:
# 1. a plain start opens the setup window and, half a second later, the setup wizard; Esc cancels
#    it, and the program ends with exit code 0;
# 2. started with -wait (which stops the setup timer), the window stays: its menu opens, STAT
#    shows the status window with the status lines (the program mirrors its status log to the
#    file named by QX_STATUS_LOG), and the menu's EXIT ends the program with exit code 0.
#   setup_window.sh QXSETUP.EXE WINEPREFIX
. "$(dirname "$0")/common.sh" "$@"

use_display

# 1. The plain start: the wizard comes by itself; its welcome page says ようこそ.
start
window=$(timeout 30 xdotool search --sync --name "QX Writing Editor 2" | head -1)
[ -n "$window" ] || fail "the setup window did not appear"
wizard=$(find_window "QX Writing Editor 2" "$window") || fail "the setup wizard did not appear"
echo "wizard $wizard"
sleep 1
keys "$wizard" Escape
ended "cancelling the wizard"

# 2. With -wait the setup does not start by itself, and the window stays for its menu.
rm -f "$log"
start -wait
window=$(timeout 30 xdotool search --sync --name "QX Writing Editor 2" | head -1)
[ -n "$window" ] || fail "the setup window did not appear"
echo "setup window $window"
# The wizard would be there half a second after the window.
sleep 1.5
xdotool search --name "QX Writing Editor 2" | grep -qvx "$window" && fail "the setup started despite -wait"

# Alt opens the menu bar, Down its pull-down, T chooses ステータス表示(&T).
menu() { keys "$window" alt Down "$1"; }
menu t
status=$(timeout 10 xdotool search --sync --name "ステータス" | head -1)
[ -n "$status" ] || fail "STAT showed no status window"
echo "status window $status"
grep -q "^common: 1" "$log" || fail "STAT printed no status lines: $(status_text)"

# 終了(&C/&X) ends the program.
menu x
ended "EXIT"
echo "ok"
