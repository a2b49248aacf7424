#!/bin/sh
# Idle cost of a still screen: CPU time of the game on its title screen, and in the game scene
# with a card waiting, over SECONDS, and of a bare SDL window waiting for events, as percent of
# one core; and the frames the game presented meanwhile. Uses a virtual X display when none is
# set. Prints "idle_cpu_percent: X %" last.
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

# The game scene is still once its card has flipped in and its texts have risen, about 4 s
# after the start.
settle=${IDLE_SETTLE_SECONDS:-6}
# Runs the command, waits for it to settle, then measures its CPU over $seconds.
measure() {
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$settle"
  before=$(cpu_of "$pid")
  sleep "$seconds"
  after=$(cpu_of "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f", (a - b) * 100 / t / s }'
}
# Frames of the log presented inside the measured window.
frames_in_window() {
  awk -v from="$(( settle * 1000 ))" -v to="$(( (settle + seconds) * 1000 ))" \
    '$1 >= from && $1 < to { n++ } END { print n + 0 }' "$1"
}

# A run left in the middle: the next start goes straight into the game scene and waits there.
SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --autoplay 4 --data-dir "$work/run" >/dev/null
scene_pct=$(SDL_AUDIODRIVER=dummy measure "$game" --data-dir "$work/run" --seed 1 \
  --frame-log "$work/frames")
scene_frames=$(frames_in_window "$work/frames")
game_pct=$(SDL_AUDIODRIVER=dummy measure "$game" --data-dir "$work/data" --seed 1)
bare_pct=$(measure "$bare")
echo "idle_bare_window_cpu_percent: $bare_pct %"
echo "game_idle_cpu_percent: $scene_pct %"
echo "game_idle_frames_presented: $scene_frames in $seconds s"
echo "idle_cpu_percent: $game_pct %"
