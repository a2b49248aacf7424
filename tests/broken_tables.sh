#!/bin/sh
# The programs refuse tables that do not hold together, before the game opens its window: on a
# copy of the shipped resources with one broken reference (a speaker the character table does
# not hold) and with a clue table under a misspelt root, the game (headless and in the
# terminal) and the simulator exit 3 naming the file, the line, the row and the element;
# content-check reports the same error and exits 1.
# Without a usable video driver the game cannot open a window at all (it exits 2): with broken
# tables it still exits 3, so the tables were refused before any window was asked for.
set -eu
game="$1"
sim="$2"
check="$3"
shipped="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# expect STATUS MESSAGE-PART COMMAND...: the command exits STATUS and its stderr holds the part.
expect() {
  want="$1"
  part="$2"
  shift 2
  status=0
  "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq "$want" ] || fail "$* exited $status, not $want: $(cat "$work/err")"
  grep -qF -- "$part" "$work/err" || fail "$* did not say \"$part\": $(cat "$work/err")"
}

# One situation row speaks for a character the table does not hold.
res="$work/speaker"
cp -r "$shipped" "$res"
table="$res/XML/Situation/test.xml"
sed -i '0,/<characterId>57<\/characterId>/s//<characterId>157<\/characterId>/' "$table"
line=$(grep -n '<characterId>157</characterId>' "$table" | cut -d: -f1)
id=$(head -n "$line" "$table" | grep -o '<id>[0-9]*</id>' | tail -n 1 | tr -dc 0-9)
[ -n "$line" ] && [ -n "$id" ] || fail "the fixture was not made"
message="XML/Situation/test.xml:$line: Situation id $id (57, 0, 0) <characterId>: no character 157"

expect 3 "$message" "$game" --headless --frames 5 --resources "$res" --data-dir "$work/data"
expect 3 "$message" env SDL_VIDEODRIVER=no-such-driver \
  "$game" --headless --frames 5 --resources "$res" --data-dir "$work/data"
expect 2 "cannot open a window" env SDL_VIDEODRIVER=no-such-driver \
  "$game" --headless --frames 5 --resources "$shipped" --data-dir "$work/data"
expect 3 "$message" "$game" --console --resources "$res" --data-dir "$work/data"
expect 3 "$message" "$sim" --runs 1 --resources "$res"
status=0
"$check" --resources "$res" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "content-check exited $status, not 1"
grep -qxF "error: $message in XML/CharacterInfo/CharacterInfoDatas.xml" "$work/out" ||
  fail "content-check did not report it: $(cat "$work/out")"

# A clue table whose root element is misspelt has no rows.
res="$work/root"
cp -r "$shipped" "$res"
sed -i 's/ClueInfoDatas>/ClueInfoData>/g' "$res/XML/ClueInfo/ClueInfoDatas.xml"
expect 3 "XML/ClueInfo/ClueInfoDatas.xml: no <ClueInfo> rows under the root element <ClueInfoDatas>" \
  env SDL_VIDEODRIVER=no-such-driver "$game" --headless --frames 5 --resources "$res" \
  --data-dir "$work/data"
echo "refused before the window: $message"
