#!/usr/bin/env bash
# On a virtual display: starts kavo, chooses its help command from the menu by keys, and waits
# for the program's help window, which it shows only with the page read.
set -euo pipefail
source "$(dirname "$0")/../support/kavo_on_xvfb.sh"
kavo=$1
start_kavo
trap 'kill $pid 2>/dev/null || true' EXIT
# 帮助(&H), then Kavo软件帮助文档(&H)...; again if the menu was not up in time for the second key.
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$wid"
  xdotool key alt+h
  sleep 1
  xdotool key h
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name '^Kavo软件帮助文档$' >/dev/null && exit 0
    if xdotool search --onlyvisible --name '^MorlanGo$' >/dev/null; then
      echo "kavo did not find its help page"
      exit 1
    fi
    sleep 0.1
  done
  xdotool key Escape
done
echo "kavo showed no help window"
exit 1
