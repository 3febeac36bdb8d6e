# Sourced by the window tests: waiting on the game's --status file (see app/StatusFile.h) instead
# of fixed sleeps, so a busy machine only makes a test slower, never wrong. Each wait polls for at
# most two minutes.

# await FILE LINE: until FILE holds LINE (a whole line, e.g. "focus playBtn").
await() {
  for _ in $(seq 1200); do
    grep -qxF "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "timed out waiting for \"$2\"; the game's status: $(tr '\n' '|' < "$1" 2>/dev/null)" >&2
  return 1
}

# steps_of FILE: the game steps run, 0 before the first status.
steps_of() {
  local n
  n=$(sed -n 's/^steps //p' "$1" 2>/dev/null)
  echo "${n:-0}"
}

# await_steps FILE N: until the game has run N steps from its start.
await_steps() {
  for _ in $(seq 1200); do
    [ "$(steps_of "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for step $2; the game's status: $(tr '\n' '|' < "$1" 2>/dev/null)" >&2
  return 1
}

# await_more FILE N: until N more steps have run (a key sent just before has been taken).
await_more() { await_steps "$1" $(($(steps_of "$1") + $2)); }
