#!/usr/bin/env bash
# The running check end to end, with the stand-in editor showing a file:
# 1. a plain start of the setup asks whether every editor window was closed, and asks again as
#    long as one is open; "no" and then "stop" ends the setup without its wizard (exit code 0);
# 2. started again, it asks, and the setup window cannot be closed meanwhile; once the editor is
#    closed, "yes" lets the setup go on: the wizard appears, Esc cancels it and the program ends
#    with exit code 0.
#   running_check.sh QXSETUP.EXE WINEPREFIX QXWRITE.EXE
. "$(dirname "$0")/common.sh" "$@"
editor_exe=$3
use_display

printf 'running check\r\n' >"$work/memo.txt"
start_program "$editor_exe" "$(win "$work/memo.txt")"
editor_pid=$pid
pid=
trap 'kill "$editor_pid" 2>/dev/null; rm -rf "$work"' EXIT
editor=$(find_window 'memo\.txt$') || fail "the editor window did not appear"
echo "editor $editor"

running="QX Writing Editor 2が起動中です。"
# 1. Asked twice while the editor stays open, then stopped.
start
box=$(message_box 1) || fail "no running-check question: $(status_text)"
status_text | grep -q "^message: $running" || fail "not the running-check question: $(status_text)"
status_text | grep -q "^セットアップを開始するには、常駐のQX Writing Editor 2も含めたすべてのQX Writing Editor 2画面を閉じてください。" ||
  fail "the question lacks its second line: $(status_text)"
status_text | grep -q "^すべてのQX Writing Editor 2を閉じましたか？" || fail "the question lacks its last line: $(status_text)"
keys "$box" y
box=$(message_box 2) || fail "the check did not ask again while the editor is open: $(status_text)"
[ "$(status_text | grep -c "^message: $running")" -eq 2 ] || fail "not asked again: $(status_text)"
keys "$box" n
box=$(message_box 3) || fail "no question whether to stop: $(status_text)"
status_text | grep -q "^message: セットアップを中止しますか？" || fail "not the stop question: $(status_text)"
keys "$box" y
ended "stopping the setup at the running check"
[ "$(messages_shown)" -eq 3 ] || fail "asked after stopping: $(status_text)"

# 2. While the question is open, the setup window's close box does nothing: the run it holds goes
#    on. Then the editor is closed; yes lets the setup go on to its wizard. Both windows sit at
#    the screen's top left, the setup window above the editor (for Wine), so the editor is
#    brought forward with a click on its lower edge, which the setup window does not cover.
rm -f "$log"
start
window=$(timeout 30 xdotool search --sync --name "QX Writing Editor 2 セットアップ" | head -1)
[ -n "$window" ] || fail "the setup window did not appear"
box=$(message_box 1) || fail "no running-check question: $(status_text)"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 12)) 10 click 1
sleep 1
xdotool search --name "QX Writing Editor 2 セットアップ" | grep -qx "$window" ||
  fail "the setup window closed under its open question"
[ "$(messages_shown)" -eq 1 ] || fail "closing the window answered the question: $(status_text)"
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" $((WIDTH / 3)) $((HEIGHT - 12)) click 1
keys "$editor" alt+F4
for _ in $(seq 1 50); do
  kill -0 "$editor_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not close"
# The setup window comes forward when the editor goes: a click on the question's caption brings
# the question back.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove --window "$box" $((WIDTH / 2)) 10 click 1
keys "$box" y
wizard=$(find_window "QX Writing Editor 2" "$window" "$box") || fail "the wizard did not appear"
[ "$(messages_shown)" -eq 1 ] || fail "asked again with no editor open: $(status_text)"
echo "wizard $wizard"
sleep 1
keys "$wizard" Escape
ended "cancelling the wizard"
echo "ok"
