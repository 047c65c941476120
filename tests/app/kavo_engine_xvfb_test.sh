#!/usr/bin/env bash
# Plays the real kavo against GTP engines on a virtual X display. First against the fake engine,
# held back by a file: while it thinks, the window repaints (the human's stone, the status bar's
# "引擎思考中……"); then it answers. Then a game of several turns against GNU Go, and one against
# Kavo's own player, the default opponent. Skipped (77) without the X tools or GNU Go.
set -euo pipefail
source "$(dirname "$0")/../support/kavo_on_xvfb.sh"
kavo=$1
fake=$2
need_programs xvfb-run xdotool import convert
[ -x /usr/games/gnugo ] || command -v gnugo >/dev/null || { echo "GNU Go is missing"; exit 77; }
run_on_xvfb 1024x768 "$@"
make_work_folder

# Pixels of the board under the menu bar and the toolbar: dark ones (the grid and black stones)
# and bright ones (white stones only), and the dark pixels of the status bar's text.
count() {  # crop, threshold, negate or not
  import -window "$wid" "$work/shot.png"
  convert "$work/shot.png" -crop "$1" -colorspace Gray -threshold "$2" $3 \
    -format '%[fx:round(mean*w*h)]' info:
}
dark() { count 600x560+0+60 15% -negate; }
bright() { count 600x560+0+60 85% ""; }
# Only the ready pane at the left: the panes beside it change with the game.
status() { count 80x22+0+708 50% -negate; }
wait_for() {  # expression, what it waits for
  for _ in $(seq 100); do
    if eval "$1"; then return 0; fi
    sleep 0.2
  done
  echo "no $2"; exit 1
}
start() {
  start_kavo "$@"
  xdotool windowfocus --sync "$wid"
}
engine_mode() {  # the first item of the settings menu, ID_TOGGLE_PLAY_MODE
  xdotool key alt+s
  sleep 0.5
  xdotool key Return
}
click() {  # board point x y of the 9-line board
  xdotool mousemove --window "$wid" $((60 * $1)) $((50 + 60 * $2)) click 1
}
stop() {
  kill $pid
  wait $pid 2>/dev/null || true
  pid=
  # The game the killed program leaves behind would be offered at the next start.
  rm -rf "$work/data"
}

# The fake engine answers the move request once the gate file exists.
printf '[{"to":"genmove","steps":[{"wait_for":"%s"},{"send":"= G3\\n\\n"}]}]' "$work/gate" \
  >"$work/script.json"
start --engine "$fake $work/engine.log $work/script.json"
empty=$(dark)
ready=$(status)
engine_mode
click 5 5
wait_for '[ "$(dark)" -gt $((empty + 1000)) ]' "black stone while the engine thinks"
wait_for '[ "$(status)" -gt $((ready + 60)) ]' "thinking text in the status bar"
wait_for 'grep -q "genmove white" "$work/engine.log"' "move request to the engine"
[ "$(bright)" -lt 100 ] || { echo "a white stone before the engine answered"; exit 1; }
touch "$work/gate"
wait_for '[ "$(bright)" -gt 600 ]' "white stone after the engine answered"
wait_for '[ "$(status)" -lt $((ready + 60)) ]' "status bar back to ready"
stop
echo "the window repainted while the fake engine thought"

# Four turns, each a stone of the human's and the opponent's answer. A click on a point the rules
# refuse brings up the rule box; it is closed and the next point tried.
four_turns() {  # the opponent's name
  engine_mode
  turns=0
  for point in "5 5" "3 3" "7 7" "3 7" "7 3" "5 3" "3 5" "7 5" "5 7" "2 2" "8 8" "2 8" "8 2"; do
    [ $turns -lt 4 ] || break
    before=$(bright)
    click $point
    for _ in $(seq 150); do
      if [ "$(bright)" -gt $((before + 600)) ]; then
        turns=$((turns + 1))
        break
      fi
      box=$(xdotool search --onlyvisible --name '^MorlanGo$' | head -1 || true)
      if [ -n "$box" ]; then
        xdotool windowfocus --sync "$box"
        xdotool key Return
        xdotool windowfocus --sync "$wid"
        break
      fi
      sleep 0.2
    done
  done
  stop
  [ $turns -eq 4 ] || { echo "only $turns turns against $1"; exit 1; }
  echo "four turns played against $1"
}

# GNU Go, found in /usr/games, chosen as the engine of the run.
start --engine "gnugo --mode gtp --never-resign --quiet --level 1"
four_turns "GNU Go"

# Without an engine named, the opponent is Kavo's own player, at its default level.
start
four_turns "Kavo's player"
