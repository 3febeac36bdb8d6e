#!/usr/bin/env bash
# The game in a real window under Xvfb: a key press and a mouse click reach it, F12 twice in a row
# writes two PNGs, and closing the window leaves the game the normal way (dump, then save).
# Usage: window_test.sh DUSTRIDERS CLOSE_WINDOW PROFILE_MATCHES_DUMP
set -euo pipefail
game="$1" close_window="$2" profile_matches_dump="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data"
mkdir -p "$work/Pictures"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  game="$0" work="$1" close_window="$2"
  "$game" --scene showcase --frames 420 --profile :memory: --dump "$work/state.json" &
  pid=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  sleep 1
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" space
  sleep 0.3
  # The HONK button sits 30 px in from the bottom-right corner, 220 x 90.
  xdotool mousemove --window "$win" 1150 645 click 1
  sleep 0.3
  xdotool key --window "$win" F12
  sleep 0.2
  xdotool key --window "$win" F12
  wait $pid

  # A race on a real profile, left by the close button of the window.
  "$game" --autopilot --profile "$work/profile.db" --dump "$work/closed.json" &
  pid=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  sleep 2
  "$close_window" "$win"
  status=0
  wait $pid || status=$?
  echo "$status" > "$work/close-status"
' "$game" "$work" "$close_window"

honks=$(grep -o '"honks": [0-9]*' "$work/state.json" | grep -o '[0-9]*$' || echo 0)
shots=$(ls "$work/Pictures"/dustriders-*.png 2>/dev/null | wc -l)
close_status=$(cat "$work/close-status")
echo "honks=$honks screenshots=$shots close-status=$close_status"
[ "$honks" -eq 2 ] || { echo "expected the key and the click to honk twice"; exit 1; }
[ "$shots" -eq 2 ] || { echo "expected two F12 screenshots, one per press"; exit 1; }
[ "$close_status" -eq 0 ] || { echo "expected closing the window to end the game with 0"; exit 1; }
"$profile_matches_dump" "$work/profile.db" "$work/closed.json" ||
  { echo "expected the closed game's profile to hold exactly what it had"; exit 1; }
grep -q '"tiltSpeed"' "$work/closed.json" || { echo "expected the race to have written its first-run values"; exit 1; }
echo "window close saved the profile"
