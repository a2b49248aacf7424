#!/bin/sh
# The game starts headless, runs 120 steps, writes at least one PNG and exits 0.
set -eu
bin="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$bin" --headless --frames 120 --capture "$out/shots" --data-dir "$out/data"
count=$(ls "$out/shots"/*.png 2>/dev/null | wc -l)
echo "captured $count PNG"
[ "$count" -ge 1 ]
