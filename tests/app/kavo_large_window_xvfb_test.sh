#!/usr/bin/env bash
# Starts the real kavo on a virtual X display, makes its window 1200 x 1300 with xdotool, and
# checks from screenshots that the board is drawn proportionally larger and centred, and that
# clicks at the scaled places of intersections land on their points: the game that the program
# keeps against a crash is read back by kavo-tool and compared with kavo-tool's own game of the
# same clicks. Skipped (77) without the X tools.
set -euo pipefail
source "$(dirname "$0")/../support/kavo_on_xvfb.sh"
kavo=$1
tool=$2
need_programs xvfb-run xdotool import convert
run_on_xvfb 1400x1400 "$@"
make_work_folder
start_kavo
xdotool windowsize --sync "$wid" 1200 1300
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" -eq 1200 ] && [ "$HEIGHT" -eq 1300 ] || { echo "the window is ${WIDTH}x$HEIGHT"; exit 1; }
sleep 1

shot() { import -window "$wid" "$work/shot.png"; }
# The first and the last wood pixel of a line of the screenshot ("x" across at y, "y" down at x):
# the wood is orange, far redder than it is blue; the window around the scene is grey.
wood_extent() {
  local crop
  if [ "$1" = x ]; then crop=${WIDTH}x1+0+$2; else crop=1x$HEIGHT+$2+0; fi
  convert "$work/shot.png" -crop "$crop" +repage txt:- |
    awk -v axis="$1" -F'[,:() ]+' 'NR > 1 && $3 > $5 + 60 {
      at = (axis == "x") ? $1 : $2
      if (first == "") first = at
      last = at
    } END { print first, last }'
}
grey_at() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -colorspace Gray -format '%[fx:round(255*mean)]' info:
}

shot
# Down a column right of the middle, between two lines of the board; then across between two rows.
read -r top bottom <<<"$(wood_extent y 630)"
read -r left right <<<"$(wood_extent x $(((top + bottom) / 2 + 30)))"
side=$((right - left + 1))
height=$((bottom - top + 1))
echo "the board's wood: ${side}x$height at ($left, $top)"
# 1200 / 615 across, and as high as the view below the bars gives: well over 1.7 times 600.
[ "$side" -gt 1050 ] && [ "$side" -lt 1180 ] || { echo "the board is $side pixels wide"; exit 1; }
[ $((side - height)) -le 2 ] && [ $((height - side)) -le 2 ] || { echo "the board is no square"; exit 1; }
# Centred across: the scene (615 of the start's width for 600 of board) has equal room each side.
margin=$(((WIDTH - side * 615 / 600) / 2))
[ $((left - margin)) -le 2 ] && [ $((margin - left)) -le 2 ] ||
  { echo "the board starts at $left, not at $margin"; exit 1; }

# Clicks at the scaled centres of points of the 9-line board (60 pixels apart unscaled), one of
# them nearly half a cell off its centre, where the unscaled board would put another point.
click() {  # column, row, offset in hundredths of a cell
  local x=$((left + (60 * $1 * side + 60 * $3 * side / 100) / 600))
  local y=$((top + (60 * $2 * side + 60 * $3 * side / 100) / 600))
  xdotool mousemove --window "$wid" "$x" "$y" click 1
}
click 1 1 0
click 9 9 0
click 9 1 0
click 5 6 0
click 3 7 45
sleep 1
shot
# The first stone, black, at its larger place: an eighth of a cell right of and below its centre.
first=$(grey_at $((left + 60 * side / 600 + 7 * side / 600)) $((top + 60 * side / 600 + 7 * side / 600)))
[ "$first" -lt 60 ] || { echo "no black stone at the scaled place of 1,1 (grey $first)"; exit 1; }

# The game kept against a crash, within seconds: its record read by kavo-tool.
recovery=$work/data/kavo/recovery-0.kvr
for _ in $(seq 100); do
  grep -aqx 'move 5' "$recovery" 2>/dev/null && break
  sleep 0.1
done
grep -aqx 'move 5' "$recovery" || { echo "no game of five moves kept"; exit 1; }
# After its lines of header (the last one the empty path), the record as a record file holds it.
tail -c +$(($(head -n 6 "$recovery" | wc -c) + 1)) "$recovery" >"$work/kept.kvo"
"$tool" show "$work/kept.kvo" --json >"$work/kept.json"
"$tool" play --json 1,1 9,9 9,1 5,6 3,7 >"$work/expected.json"
board() { grep -o '"board":\[[^]]*\]' "$1"; }
[ "$(board "$work/kept.json")" = "$(board "$work/expected.json")" ] ||
  { echo "the clicks made $(board "$work/kept.json"), not $(board "$work/expected.json")"; exit 1; }
kill $pid
wait $pid 2>/dev/null || true
echo "kavo at 1200x1300 drew the board ${side} pixels wide and placed every click: $(board "$work/kept.json")"
