#!/usr/bin/env bash
# The game in a real window under Xvfb: a key press and a mouse click reach it, F12 writes a PNG.
# Usage: window_test.sh PATH_TO_DUSTRIDERS
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data"
mkdir -p "$work/Pictures"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  "$0" --scene showcase --frames 420 --profile :memory: --dump "$1/state.json" &
  game=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  sleep 1
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" space
  sleep 0.3
  # The HONK button sits 30 px in from the bottom-right corner, 220 x 90.
  xdotool mousemove --window "$win" 1150 645 click 1
  sleep 0.3
  xdotool key --window "$win" F12
  wait $game
' "$game" "$work"

honks=$(grep -o '"honks": [0-9]*' "$work/state.json" | grep -o '[0-9]*$' || echo 0)
shots=$(ls "$work/Pictures"/dustriders-*.png 2>/dev/null | wc -l)
echo "honks=$honks screenshots=$shots"
[ "$honks" -eq 2 ] || { echo "expected the key and the click to honk twice"; exit 1; }
[ "$shots" -eq 1 ] || { echo "expected one F12 screenshot"; exit 1; }
