#!/bin/sh
# I/O fault runs: the real program plays while the n-th write or sync call on its profile store
# fails with ENOSPC or EIO, once or from then on (the LD_PRELOAD library li_iofault), starting
# either on a fresh data folder (the faults hit the store's creation) or on one a clean run left
# a saved run in; then a start without the library carries on. Checked for every run:
#   - no crash: neither process dies by a signal or prints a sanitizer report or a wiring
#     fault, and the restart exits 0;
#   - no lost commit: the restart resumes a state the store may hold (save_log_check; a save
#     the store reported dropped must not turn up, one reported unconfirmed or followed by
#     another store error may have landed or not, any other must be found);
#   - the store passes SQLite's integrity check as the faulty run left it and after the restart.
#
#   io_faults.sh GAME SHIM CHECK [N...]   the grid's N (default 1 to 32)
# IO_FAULT_JOBS runs that many at a time (default 3). Prints the failed runs and one line of
# counts: runs, faults_hit (runs where the fault came at all), crashes, lost_commits, integrity
# (failures), store_unopened (runs that played without their store: it would not open) and
# gave_up (faulty runs that exited non-zero by themselves); exits 1 on a crash, a lost commit, an
# integrity failure or a run whose fault never came (the grid would not test what it says).
set -u
if [ "${1:-}" = "--run" ]; then
  # One run of the grid: --run CALL ERRNO MODE START N; its counts go to <its folder>/counts.
  call=$2 errno=$3 mode=$4 start=$5 n=$6
  dir="$IO_FAULT_WORK/$call-$errno-$mode-$start-$n"
  mkdir -p "$dir/data"
  data=$(cd "$dir/data" && pwd -P)
  log="$dir/play.log"
  play() { # seed answers [environment...]: one process, between the log's markers
    seed=$1 answers=$2
    shift 2
    echo "--- start" >>"$log"
    # The save log and stderr share one file, both appending, so their lines keep their order.
    # shellcheck disable=SC2094
    env "$@" "$IO_FAULT_GAME" --headless --seed "$seed" --autoplay "$answers" --data-dir "$data" \
      --save-log "$log" >>"$log" 2>&1
    rc=$?
    if [ "$rc" -gt 128 ]; then echo "--- end killed" >>"$log"; else echo "--- end exited" >>"$log"; fi
    return "$rc"
  }
  crash=0 lost=0 integrity=0 exited=0
  if [ "$start" = saved ]; then
    play 1 4 || crash=1
  fi
  # A sanitizer build needs its runtime loaded before any other library.
  preload=$(ldd "$IO_FAULT_GAME" 2>/dev/null | awk '/libasan/ { print $3; exit }')
  preload="${preload:+$preload:}$IO_FAULT_SHIM"
  play "$n" 40 LD_PRELOAD="$preload" LI_FAULT_DB="$data/profile.sqlite" LI_FAULT_CALL="$call" \
    LI_FAULT_N="$n" LI_FAULT_ERRNO="$errno" LI_FAULT_MODE="$mode"
  rc=$?
  [ "$rc" -gt 128 ] && crash=1
  [ "$rc" -ne 0 ] && [ "$rc" -le 128 ] && exited=1 # gave up by itself: told, not failed
  "$IO_FAULT_CHECK" --integrity "$data/profile.sqlite" >"$dir/integrity" || integrity=1
  play 2 3 || crash=1
  "$IO_FAULT_CHECK" --integrity "$data/profile.sqlite" >>"$dir/integrity" || integrity=1
  "$IO_FAULT_CHECK" --log "$log" >"$dir/check"
  counts=$(tail -n 1 "$dir/check")
  value() { echo "$counts" | tr ' ' '\n' | sed -n "s/^$1=//p"; }
  case "$counts" in
    *" lost="*)
      lost=$(($(value lost) + $(value replayed) + $(value torn)))
      [ "$(value reports)" -gt 0 ] && crash=1
      [ "$(value corrupt)" -gt 0 ] && integrity=1 ;;
    *) lost=1 ;; # the check itself failed
  esac
  unopened=0
  [ "$(value unopened)" -gt 0 ] 2>/dev/null && unopened=1
  hit=0
  grep -q '^io fault: ' "$log" && hit=1
  echo "$hit $crash $lost $integrity $exited $unopened" >"$dir/counts"
  exit 0
fi

game=$1 shim=$2 check=$3
shift 3
ns=${*:-$(seq 1 32)}
work=$(mktemp -d)
started=$(date +%s)
export IO_FAULT_WORK="$work" IO_FAULT_GAME="$game" IO_FAULT_SHIM="$shim" IO_FAULT_CHECK="$check"

for call in write sync; do
  for errno in ENOSPC EIO; do
    for mode in once sticky; do
      for start in fresh saved; do
        for n in $ns; do echo "$call $errno $mode $start $n"; done
      done
    done
  done
done | xargs -P "${IO_FAULT_JOBS:-3}" -L 1 "$0" --run

runs=0 hit=0 crashes=0 lost=0 integrity=0 exited=0 unopened=0
for counts in "$work"/*/counts; do
  read -r h c l i e u <"$counts"
  dir=$(dirname "$counts")
  runs=$((runs + 1)) hit=$((hit + h)) crashes=$((crashes + c)) lost=$((lost + (l > 0)))
  integrity=$((integrity + i)) exited=$((exited + e)) unopened=$((unopened + u))
  if [ "$h" -eq 0 ] || [ "$c" -gt 0 ] || [ "$l" -gt 0 ] || [ "$i" -gt 0 ]; then
    echo "FAIL $(basename "$dir"): fault_hit=$h crash=$c lost=$l integrity=$i"
    grep '^FAIL' "$dir/check"
    grep -v '^integrity=ok\|^integrity=absent' "$dir/integrity"
  fi
done
echo "io_faults: runs=$runs faults_hit=$hit crashes=$crashes lost_commits=$lost" \
  "integrity=$integrity store_unopened=$unopened gave_up=$exited seconds=$(($(date +%s) - started))"
if [ "$crashes" -gt 0 ] || [ "$lost" -gt 0 ] || [ "$integrity" -gt 0 ] || [ "$runs" -eq 0 ] ||
  [ "$hit" -lt "$runs" ]; then
  echo "io_faults: the runs' logs and data folders are kept in $work"
  exit 1
fi
rm -rf "$work"
