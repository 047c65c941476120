#!/usr/bin/env bash
# Starts the real kavo on a virtual X display, clicks the board and presses keys with xdotool,
# and checks from screenshots that stones appear and go. Skipped (77) without the X tools.
set -euo pipefail
source "$(dirname "$0")/../support/kavo_on_xvfb.sh"
kavo=$1
need_programs xvfb-run xdotool import convert
run_on_xvfb 1024x768 "$@"
make_work_folder
start_kavo

# Dark pixels of the board: the grid and the black stones. The board is under the menu bar and
# the toolbar; the centre point of the 9-line board lies near (300, 350) in the window.
dark() {
  import -window "$wid" "$work/shot.png"
  convert "$work/shot.png" -crop 600x560+0+60 -colorspace Gray -threshold 15% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}
wait_for() {  # expression on $count, retried while the window repaints
  for _ in $(seq 50); do
    count=$(dark)
    if eval "$1"; then return 0; fi
    sleep 0.2
  done
  echo "after $2: $count dark pixels against $empty"; exit 1
}

empty=$(dark)
xdotool mousemove --window "$wid" 300 350 click 1
wait_for '[ "$count" -gt $((empty + 1000)) ]' "a black stone"
xdotool mousemove --window "$wid" 360 350 click 1
xdotool windowfocus --sync "$wid"
xdotool key ctrl+b ctrl+b
wait_for '[ "$count" -lt $((empty + 200)) ]' "two steps back"
xdotool key ctrl+f
wait_for '[ "$count" -gt $((empty + 1000)) ]' "a step forward"
one=$count

# A double click is one click: one more stone (black, move 3), and no message box about an
# occupied point.
xdotool key End
xdotool mousemove --window "$wid" 180 230 click --repeat 2 --delay 60 1
wait_for '[ "$count" -gt $((one + 1000)) ]' "a double click"
sleep 1
if xdotool search --onlyvisible --name '^MorlanGo$' >/dev/null; then
  echo "a double click showed a message box"
  exit 1
fi
# The unsaved game is kept within seconds, at its position after three moves; then the
# program is killed.
recovery=$work/data/kavo/recovery-0.kvr
kept() { grep -aqx 'move 3' "$recovery" 2>/dev/null; }
for _ in $(seq 100); do
  kept && break
  sleep 0.1
done
kept || { echo "no recovery file for the unsaved game at move 3"; exit 1; }
kill -9 $pid
wait $pid 2>/dev/null || true

# A record named on the command line is opened with its moves ahead: End shows its stone.
printf '\x01\x00\x05\x00\x00\x00\x05\x00\x00\x00' >"$work/one.kvo"
"$kavo" "$work/one.kvo" &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --class kavo | head -1)
sleep 1
wait_for '[ "$count" -lt $((empty + 200)) ]' "opening a record"
xdotool windowfocus --sync "$wid"
xdotool key End
wait_for '[ "$count" -gt $((empty + 1000)) ]' "running to the end of the record"
kill $pid
wait $pid 2>/dev/null || true

# Started without a record after the kill, it offers the game back; Return restores it, at the
# position where it was left: one black stone.
"$kavo" &
pid=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^MorlanGo$' | head -1)
[ -n "$box" ] || { echo "no offer of the game left behind"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
# The main window, once the box has gone.
wid=
for _ in $(seq 100); do
  visible=$(xdotool search --onlyvisible --class kavo || true)
  if ! grep -qx "$box" <<<"$visible"; then
    wid=$(head -1 <<<"$visible")
    [ -n "$wid" ] && break
  fi
  sleep 0.1
done
[ -n "$wid" ] || { echo "no kavo window after the offer"; exit 1; }
sleep 1
wait_for '[ "$count" -gt $((empty + 1000)) ]' "restoring the game left behind"
kill $pid
wait $pid 2>/dev/null || true

# One that cannot be read: the message box, then the program ends with a failure.
"$kavo" "$work/missing.kvo" &
pid=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^MorlanGo$' | head -1)
[ -n "$box" ] || { echo "no message box for an unreadable record"; exit 1; }
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
wait $pid || status=$?
[ "$status" -eq 1 ] || { echo "kavo ended with $status after an unreadable record"; exit 1; }

echo "kavo took clicks and keys on the board ($empty dark pixels empty, $count with a stone)"
