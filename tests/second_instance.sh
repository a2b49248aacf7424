#!/bin/sh
# A second copy of the game on a data folder that one is playing on says so and leaves at once
# (exit 4), without touching the first one's saves; on another folder it starts as usual.
set -eu
game="$1"
work=$(mktemp -d)
first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

"$game" --headless --seed 2 --autoplay 1000000 --data-dir "$work/a" >/dev/null 2>&1 &
first=$!
# Wait until the first copy holds its folder (its store exists).
for _ in $(seq 1 100); do
  [ -e "$work/a/profile.sqlite" ] && break
  sleep 0.05
done
[ -e "$work/a/profile.sqlite" ] || fail "the first copy never opened its store"

set +e
"$game" --headless --frames 5 --data-dir "$work/a" >"$work/out" 2>&1
code=$?
set -e
[ "$code" = 4 ] || fail "the second copy exited $code: $(cat "$work/out")"
grep -q "already running on the data folder" "$work/out" || fail "no reason given: $(cat "$work/out")"
kill -0 "$first" 2>/dev/null || fail "the first copy stopped"

"$game" --headless --frames 5 --data-dir "$work/b" >"$work/out" 2>&1 ||
  fail "a copy on another folder did not start: $(cat "$work/out")"
echo "a second copy on the same folder was refused; one on another folder started"
