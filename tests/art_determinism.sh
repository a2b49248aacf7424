#!/bin/sh
# The art build is reproducible: drawing twice gives the same bytes.
set -eu
artgen="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$artgen" "$out/a" >/dev/null
"$artgen" "$out/b" >/dev/null
for f in "$out"/a/*; do
  cmp "$f" "$out/b/$(basename "$f")"
done
echo "$(ls "$out/a" | wc -l) files identical"
