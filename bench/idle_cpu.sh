#!/bin/sh
# Idle cost of a still screen: CPU time of the game on its title screen over SECONDS, and of a
# bare SDL window waiting for events, as percent of one core. Uses a virtual X display
# when none is set. Prints "idle_cpu_percent: X %" last.
set -eu
game="$1"
bare="$2"
seconds="${3:-20}"
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "idle_cpu_percent: skipped (no display and no Xvfb) %"
    exit 0
  fi
  display=":$(( ( $$ % 400 ) + 100 ))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  sleep 1
fi

ticks=$(getconf CLK_TCK)
cpu_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Runs the command, waits for it to settle, then measures its CPU over $seconds.
measure() {
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  before=$(cpu_of "$pid")
  sleep "$seconds"
  after=$(cpu_of "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", (a - b) * 100 / t / s }'
}

game_pct=$(SDL_AUDIODRIVER=dummy measure "$game" --data-dir "$work/data" --seed 1)
bare_pct=$(measure "$bare")
echo "idle_bare_window_cpu_percent: $bare_pct %"
echo "idle_cpu_percent: $game_pct %"
