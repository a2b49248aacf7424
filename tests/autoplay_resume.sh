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
# The card dealt after the last "save $3" among the first $2 lines (empty if none was yet).
deal_after_save() {
  head -n "$2" "$1" | awk -v rec="save $3" '$0 == rec { found = NR; deal = "" }
    found && NR > found && deal == "" && /^deal / { deal = $0 } END { print deal }'
}
# The card the restart dealt from what it resumed (the first deal after line $2's next load).
deal_after_load() {
  tail -n "+$(($2 + 1))" "$1" | awk '/^load / { loaded = 1; next } loaded && /^deal / { print; exit }'
}
# The restart after line $2 dealt what the first process dealt after the save it resumed: the
# same islander's death, item or key, not a new draw.
check_same_deal() {
  want=$(deal_after_save "$1" "$2" "$3")
  [ -z "$want" ] && return 0
  have=$(deal_after_load "$1" "$2")
  [ "$have" = "$want" ] || fail "$4: the restart dealt [$have], the first process dealt [$want]"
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
check_same_deal "$log" "$n" "$got" "after a normal exit"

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
  if [ -n "$got" ]; then check_same_deal "$log" "$n" "$got" "after a kill at $delay s"; fi
done
echo "resumed after every kill at the saved card, speaker, gauges, day and dead islanders, and dealt the same card"

# Quitting on a card the decision drew (an islander's death, a magic item) and starting again
# deals that card again, not a new draw. A scratch run finds how many answers lead to one.
for kind in death item; do
  scratch="$work/scratch-$kind"
  "$game" --headless --seed 9 --autoplay 300 --data-dir "$scratch" --save-log "$scratch.log" \
    >/dev/null 2>&1 || fail "scratch run for a $kind card"
  answers=$(awk -v kind="deal $kind" 'index($0, kind) == 1 { print saves; exit } /^save / { saves++ }' \
    "$scratch.log")
  [ -n "$answers" ] || continue  # no such card in 300 answers with this seed
  drawn=$(grep "^deal $kind" "$scratch.log" | head -n 1)
  log="$work/$kind.log"
  "$game" --headless --seed 9 --autoplay "$answers" --data-dir "$work/$kind" --save-log "$log" \
    >/dev/null 2>&1 || fail "run to the $kind card"
  [ "$(grep '^deal' "$log" | tail -n 1)" = "$drawn" ] || fail "the run to the $kind card dealt otherwise"
  n=$(wc -l <"$log")
  "$game" --headless --seed 10 --autoplay 1 --data-dir "$work/$kind" --save-log "$log" \
    >/dev/null 2>&1 || fail "restart on the $kind card"
  [ "$(deal_after_load "$log" "$n")" = "$drawn" ] ||
    fail "quit on [$drawn], the restart dealt [$(deal_after_load "$log" "$n")]"
  echo "quit on [$drawn] and dealt it again"
done
