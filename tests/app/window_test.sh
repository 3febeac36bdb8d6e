#!/usr/bin/env bash
# The game in a real window under Xvfb: a key press and a mouse click reach it, F12 twice in a row
# writes two PNGs, closing the window leaves the game the normal way (dump, then save), and a key
# rebound in the settings panel steers the bike; the menus are driven by the keyboard alone, then
# by a gamepad alone (a scripted SDL game controller), each from the main menu through the garage
# to the level map, back, and out through the exit's confirmation, with the focus ring showing.
# The house ads are off in every windowed run: an ad over the menu would take the keys.
# Usage: window_test.sh DUSTRIDERS CLOSE_WINDOW PROFILE_MATCHES_DUMP
set -euo pipefail
game="$1" close_window="$2" profile_matches_dump="$3"
await_status="$(cd "$(dirname "$0")" && pwd)/await_status.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/Pictures"

# Steer right on K instead of the arrow, through the settings panel (headless); the panel writes
# the settings file the windowed game reads. The motion blur goes off there too: on a software
# renderer it halves the frame rate.
"$game" script - <<SCRIPT
settings "$XDG_CONFIG_HOME/dustriders/settings.json"
scene desert
until tiltControl.startTiltAfterCam == true timeout 10
key Escape
frames 1
press settingsBtn
press motionBlurToggle
frames 1
expect settings.motionBlur == false
press controlsTab
press steerRightKeyBtn
frames 1
key K
frames 2
expect settings.keys.steerRight == "K"
SCRIPT

# A number from the dump: the value after "KEY": in the file.
field() { grep -o "\"$2\": [^,}]*" "$1" | head -n 1 | sed 's/^[^:]*: //; s/"//g'; }

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  game="$0" work="$1" close_window="$2"
  source "$3"
  st="$work/showcase.status"
  "$game" --ads off --scene showcase --frames 420 --profile :memory: --dump "$work/state.json" --status "$st" &
  pid=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  await_steps "$st" 30
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key --window "$win" space
  await_more "$st" 10
  # The HONK button sits 30 px in from the bottom-right corner, 220 x 90.
  xdotool mousemove --window "$win" 1150 645 click 1
  await_more "$st" 10
  xdotool key --window "$win" F12
  await_more "$st" 5
  xdotool key --window "$win" F12
  wait $pid

  # A race on a real profile, left by the close button of the window once level 1'"'"'s intro
  # (about 3.3 s) has landed and the race has started.
  st="$work/closed.status"
  "$game" --ads off --autopilot --profile "$work/profile.db" --dump "$work/closed.json" --status "$st" &
  pid=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  await_steps "$st" 360
  "$close_window" "$win"
  status=0
  wait $pid || status=$?
  echo "$status" > "$work/close-status"

  # The race: K, held from the start, steers the bike right once the start camera is done.
  st="$work/race.status"
  "$game" --ads off --level 1 --frames 480 --profile :memory: --dump "$work/race.json" --status "$st" &
  pid=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  await_steps "$st" 30
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool keydown --window "$win" k
  wait $pid
  xdotool keyup --window "$win" k 2>/dev/null || true
' "$game" "$work" "$close_window" "$await_status"

honks=$(grep -o '"honks": [0-9]*' "$work/state.json" | grep -o '[0-9]*$' || echo 0)
shots=$(ls "$work/Pictures"/dustriders-*.png 2>/dev/null | wc -l)
close_status=$(cat "$work/close-status")
lane=$(tr -d '\n' < "$work/race.json" | grep -o '"tiltControl": {[^}]*}' | grep -o '"z_position": [0-9.]*' |
  grep -o '[0-9.]*$' || echo 0)
echo "honks=$honks screenshots=$shots close-status=$close_status lane=$lane"
[ "$honks" -eq 2 ] || { echo "expected the key and the click to honk twice"; exit 1; }
[ "$shots" -eq 2 ] || { echo "expected two F12 screenshots, one per press"; exit 1; }
awk -v x="$lane" 'BEGIN { exit !(x > 3.5) }' || { echo "expected K (rebound) to steer the bike right, lane $lane"; exit 1; }
[ "$close_status" -eq 0 ] || { echo "expected closing the window to end the game with 0"; exit 1; }
"$profile_matches_dump" "$work/profile.db" "$work/closed.json" ||
  { echo "expected the closed game's profile to hold exactly what it had"; exit 1; }
grep -q '"tiltSpeed"' "$work/closed.json" || { echo "expected the race to have written its first-run values"; exit 1; }
echo "window close saved the profile"

# --- The keyboard alone: Play, RACE to the map, a level, back twice, exit and yes. ---
# Each key waits for what the one before did (a scene, a focused button) in the game's status.
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  source "$2"
  st="$1/keys.status"
  "$0" --ads off --scene mainMenu3 --frames 7200 --profile "$1/keys.db" --dump "$1/keys.json" --status "$st" &
  game=$!
  win=$(xdotool search --sync --name "Dust Riders" | head -n 1)
  await_steps "$st" 60
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  k() { xdotool key --window "$win" "$1"; await_more "$st" 10; }
  k Down; await "$st" "focus playBtn"                # the ring shows, on PLAY
  k Return; await "$st" "scene bikeSelectLevel 2"    # to the garage
  await "$st" "focus nextItem"
  k Down                                             # the ring shows, on RACE
  k Return; await "$st" "focus levelBtn1"            # the level map, on level 1
  k Return                                           # level 1 chosen
  k Escape; await "$st" "focus nextItem"             # the map closes
  k Escape; await "$st" "scene mainMenu3"            # then the garage
  await "$st" "focus playBtn"
  k Escape; await "$st" "focus noExitBtn"            # the exit asks first
  k Left; await "$st" "focus yesExitBtn"
  xdotool key --window "$win" Return                 # YES
  wait $game
' "$game" "$work" "$await_status"
echo "keyboard: scene=$(field "$work/keys.json" scene) quit=$(field "$work/keys.json" quitRequested) levels=$(field "$work/keys.json" levels)"
[ "$(field "$work/keys.json" quitRequested)" = true ] || { echo "expected the keyboard to reach the exit's YES"; exit 1; }
[ "$(field "$work/keys.json" scene)" = mainMenu3 ] || { echo "expected the keyboard to come back to the main menu"; exit 1; }
[ "$(field "$work/keys.json" levels)" = 1 ] || { echo "expected the keyboard to choose level 1 on the map"; exit 1; }

# --- The gamepad alone, from a script of button presses by frame. ---
cat > "$work/pad.txt" <<'PAD'
60 down     # the ring shows, on PLAY
90 a        # to the garage 1.4 s later
240 down    # the ring shows, on RACE
270 a       # the level map
320 a       # level 1 chosen
360 b       # the map closes
400 b       # back to the main menu
520 b       # the exit asks first
560 left
600 a       # YES
PAD
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  DUSTRIDERS_PAD_SCRIPT="$1/pad.txt" "$0" --ads off --scene mainMenu3 --frames 1200 --profile "$1/pad.db" --dump "$1/pad.json"
' "$game" "$work"
echo "gamepad: scene=$(field "$work/pad.json" scene) quit=$(field "$work/pad.json" quitRequested) levels=$(field "$work/pad.json" levels)"
[ "$(field "$work/pad.json" quitRequested)" = true ] || { echo "expected the gamepad to reach the exit's YES"; exit 1; }
[ "$(field "$work/pad.json" scene)" = mainMenu3 ] || { echo "expected the gamepad to come back to the main menu"; exit 1; }
[ "$(field "$work/pad.json" levels)" = 1 ] || { echo "expected the gamepad to choose level 1 on the map"; exit 1; }
