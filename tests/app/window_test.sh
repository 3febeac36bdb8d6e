#!/usr/bin/env bash
# The game in a real window under Xvfb: a key press and a mouse click reach it, F12 writes a PNG,
# and a key rebound in the settings panel steers the bike.
# Usage: window_test.sh PATH_TO_DUSTRIDERS
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/Pictures"

# Steer right on K instead of the arrow, through the settings panel (headless); the panel writes
# the settings file the windowed game reads.
"$game" script - <<SCRIPT
settings "$XDG_CONFIG_HOME/dustriders/settings.json"
scene desert
until tiltControl.startTiltAfterCam == true timeout 10
key Escape
frames 1
press settingsBtn
press controlsTab
press steerRightKeyBtn
frames 1
key K
frames 2
expect settings.keys.steerRight == "K"
SCRIPT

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

  # The race: K, held from the start, steers the bike right once the start camera is done.
  "$0" --level 1 --frames 480 --profile :memory: --dump "$1/race.json" &
  game=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  sleep 1
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool keydown --window "$win" k
  wait $game
  xdotool keyup --window "$win" k 2>/dev/null || true
' "$game" "$work"

honks=$(grep -o '"honks": [0-9]*' "$work/state.json" | grep -o '[0-9]*$' || echo 0)
shots=$(ls "$work/Pictures"/dustriders-*.png 2>/dev/null | wc -l)
lane=$(tr -d '\n' < "$work/race.json" | grep -o '"tiltControl": {[^}]*}' | grep -o '"z_position": [0-9.]*' |
  grep -o '[0-9.]*$' || echo 0)
echo "honks=$honks screenshots=$shots lane=$lane"
[ "$honks" -eq 2 ] || { echo "expected the key and the click to honk twice"; exit 1; }
[ "$shots" -eq 1 ] || { echo "expected one F12 screenshot"; exit 1; }
awk -v x="$lane" 'BEGIN { exit !(x > 3.5) }' || { echo "expected K (rebound) to steer the bike right, lane $lane"; exit 1; }
