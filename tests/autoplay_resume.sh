#!/bin/sh
# The bot plays the real program through its input queue. A run left by one process (ended
# normally or killed at any moment) is carried on by the next one on the same data folder.
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# From a first start (title, tutorial) for six answers; the run stays saved.
"$game" --headless --seed 3 --autoplay 6 --data-dir "$work/a" >"$work/out" || fail "first run"
grep -q "autoplay: 6 answers" "$work/out" || fail "first run: $(cat "$work/out")"
# The next start goes from the splash straight back into the game.
"$game" --headless --seed 4 --autoplay 2 --data-dir "$work/a" --capture "$work/shots" \
  >"$work/out" || fail "second run"
second=$(ls "$work/shots" | sed -n 2p)
case "$second" in
  *_GameScene.png) ;;
  *) fail "the restart went to $second, not back into the game" ;;
esac

# Killed at moments spread over a run; every restart carries on and plays its answers.
for delay in 0.2 0.7 1.3 2.1 3.4; do
  "$game" --headless --seed 5 --autoplay 1000 --data-dir "$work/b" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  "$game" --headless --seed 6 --autoplay 3 --data-dir "$work/b" >"$work/out" 2>&1 ||
    fail "restart after a kill at $delay s: $(cat "$work/out")"
  grep -q "autoplay: 3 answers" "$work/out" || fail "restart after $delay s: $(cat "$work/out")"
done
echo "resumed after every kill"
