#!/bin/sh
# The bot plays the real program through its input queue. A run left by one process (ended
# normally or killed at any moment) is carried on by the next one on the same data folder, at
# the same card, with the same speaker, gauges, day and dead islanders: the save log
# (--save-log) of the first process is compared with what the next one resumed.
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# What a restart resumed ("load ..." lines, the first one after line $2 of log $1).
resumed_after() {
  tail -n "+$(($2 + 1))" "$1" | sed -n 's/^load //p' | head -n 1
}
# The last save (or clearing) the log holds in its first $2 lines, and the save before it.
last_event() {
  head -n "$2" "$1" | grep -E '^(save|clear)' | tail -n 1
}
save_before_last() {
  head -n "$2" "$1" | grep -E '^save' | tail -n 2 | head -n 1 | sed 's/^save //'
}

# From a first start (title, tutorial) for six answers; the run stays saved.
log="$work/a.log"
"$game" --headless --seed 3 --autoplay 6 --data-dir "$work/a" --save-log "$log" >"$work/out" ||
  fail "first run"
grep -q "autoplay: 6 answers" "$work/out" || fail "first run: $(cat "$work/out")"
n=$(wc -l <"$log")
expected=$(last_event "$log" "$n" | sed 's/^save //')
# The next start goes from the splash straight back into the game, at the same card.
"$game" --headless --seed 4 --autoplay 2 --data-dir "$work/a" --capture "$work/shots" \
  --save-log "$log" >"$work/out" || fail "second run"
second=$(ls "$work/shots" | sed -n 2p)
case "$second" in
  *_GameScene.png) ;;
  *) fail "the restart went to $second, not back into the game" ;;
esac
got=$(resumed_after "$log" "$n")
[ "$got" = "$expected" ] || fail "the restart resumed [$got], the run was saved as [$expected]"

# Killed at moments spread over a run; every restart carries on from the last save begun
# before the kill (or, killed before that save was committed, from the one before it).
log="$work/b.log"
: >"$log"
for delay in 0.2 0.7 1.3 2.1 3.4; do
  "$game" --headless --seed 5 --autoplay 1000 --data-dir "$work/b" --save-log "$log" \
    >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  n=$(wc -l <"$log")
  last=$(last_event "$log" "$n")
  before=$(save_before_last "$log" "$n")
  "$game" --headless --seed 6 --autoplay 3 --data-dir "$work/b" --save-log "$log" \
    >"$work/out" 2>&1 || fail "restart after a kill at $delay s: $(cat "$work/out")"
  grep -q "autoplay: 3 answers" "$work/out" || fail "restart after $delay s: $(cat "$work/out")"
  got=$(resumed_after "$log" "$n")
  case "$last" in
    "" | clear) # no run was saved, or it had ended: a new run, unless the end was not committed
      [ -z "$got" ] || [ "$got" = "$before" ] ||
        fail "after a kill at $delay s with no run saved, the restart resumed [$got]" ;;
    *)
      saved=${last#save }
      [ "$got" = "$saved" ] || [ "$got" = "$before" ] ||
        fail "after a kill at $delay s the restart resumed [$got], the run was saved as [$saved]" ;;
  esac
done
echo "resumed after every kill at the saved card, speaker, gauges, day and dead islanders"
