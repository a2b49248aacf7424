#!/usr/bin/env bash
# Builds the fuzz tree (clang, libFuzzer) and runs every target on its seeds, several at a
# time, then prints per target the inputs it ran and the findings it wrote.
#
#   fuzz/fuzz.sh [--seconds N | --runs N] [--jobs N] [--build DIR]
#
# --seconds N: each target for N seconds, in forked workers that go on after a finding; the
#   corpus it grows is kept in DIR/fuzz-corpus/<target> for the next time (make fuzz).
# --runs N: each target for N inputs, starting from its seeds alone and stopping at the first
#   finding (make test); --runs 0 skips them.
# A crash, undefined behaviour, a leak, an input slower than 10 s (a hang) or a process above
# 2 GB is a finding: its input goes to DIR/fuzz-findings/<target>/ (emptied first), the
# output to DIR/fuzz-logs/<target>.log. Exits 1 when any target found something. Without
# clang's libFuzzer it says so and exits 0.
set -euo pipefail

seconds=600
runs=""
jobs=$(nproc 2>/dev/null || echo 2)
build=build-fuzz
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; runs=""; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "usage: fuzz/fuzz.sh [--seconds N | --runs N] [--jobs N] [--build DIR]" >&2; exit 2 ;;
  esac
done
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"

if [ "$runs" = 0 ]; then
  echo "fuzz: the short runs are off (FUZZ_RUNS=0)"
  exit 0
fi
fuzzer_lib=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a" 2>/dev/null || true)
if ! command -v clang++ >/dev/null 2>&1 || [ ! -f "$fuzzer_lib" ]; then
  echo "fuzz: SKIPPED: clang++ with libFuzzer not found (scripts/setup installs clang and" \
    "libclang-rt-14-dev)"
  exit 0
fi

mkdir -p "$build"
build_failed() {
  echo "fuzz: $1 (see $build/fuzz-build.log):"
  tail -n 30 "$build/fuzz-build.log"
  exit 1
}
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DLI_FUZZ=ON -DLI_BENCH=OFF >"$build/fuzz-build.log" 2>&1 ||
    build_failed "the fuzz tree could not be configured"
fi
cmake --build "$build" -j "$jobs" --target li-fuzz >"$build/fuzz-build.log" 2>&1 ||
  build_failed "the fuzz targets did not build"

# name, the seeds, the dictionary
targets=(
  "situation-table fuzz/corpus/situation-table fuzz/dict/situation-table.dict"
  "character-table fuzz/corpus/character-table fuzz/dict/character-table.dict"
  "clue-table fuzz/corpus/clue-table fuzz/dict/clue-table.dict"
  "store-file $build/fuzz-seeds/store-file fuzz/dict/store.dict"
  "store-edits $build/fuzz-seeds/store-edits fuzz/dict/store.dict"
)
mkdir -p "$build/fuzz-logs"
# Working corpora of the short runs, and the targets' data folders (ScratchDir.h).
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LI_FUZZ_SCRATCH="$scratch/data"

run_target() {
  local name=$1 seeds=$2 dict=$3
  local findings="$build/fuzz-findings/$name" log="$build/fuzz-logs/$name.log" corpus
  rm -rf "$findings"
  mkdir -p "$findings"
  local options=(-dict="$dict" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$findings/")
  if [ -n "$runs" ]; then
    corpus="$scratch/$name"
    options+=(-runs="$runs")
  else
    corpus="$build/fuzz-corpus/$name"
    options+=(-max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_timeouts=1
      -ignore_ooms=1)
  fi
  mkdir -p "$corpus"
  "$build/bin/li-fuzz-$name" "${options[@]}" "$corpus" "$seeds" >"$log" 2>&1 || true
}

running=0
for entry in "${targets[@]}"; do
  # shellcheck disable=SC2086
  run_target $entry &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

total=0
for entry in "${targets[@]}"; do
  name=${entry%% *}
  log="$build/fuzz-logs/$name.log"
  # The final stats, or in fork mode the last progress line ("#123456: cov: ...").
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ -z "$executions" ]; then
    executions=$(sed -n 's/^#\([0-9]*\):* .*/\1/p' "$log" | tail -n 1)
  fi
  kinds=$(find "$build/fuzz-findings/$name" -type f -printf '%f\n' | sed -n 's/^\(crash\|leak\|timeout\|oom\)-.*/\1/p')
  found=$(printf '%s' "$kinds" | grep -c . || true)
  total=$((total + found))
  line=$(printf 'fuzz: %-16s %9s executions  %3d findings' "$name" "${executions:-?}" "$found")
  if [ "$found" -gt 0 ]; then
    kinds=$(printf '%s\n' "$kinds" | sort | uniq -c | awk '{ printf "%s%s %s", sep, $1, $2; sep = ", " }')
    line="$line ($kinds: $build/fuzz-findings/$name/, log $log)"
  fi
  echo "$line"
done
[ "$total" -eq 0 ]
