#!/bin/sh
# Plays the real program in an X window on a virtual display, with the mouse and the keyboard
# driven by xdotool, the way a player does: drags held still before the release, releases near
# the middle, quick key taps, the bottom panel closed with Escape, and the window resized mid-play.
# A release that reaches a loop asleep between events must still be taken: the card is answered
# or springs back, never left frozen in the hand.
#
# usage: window_input.sh PROGRAM
# Needs Xvfb, xdotool, xwd, ImageMagick and sqlite3; exits 77 when one is missing.
# Set WINDOW_INPUT_KEEP=1 to keep the work folder (screenshots, log) for a look afterwards.
set -eu

game=${1:?usage: window_input.sh PROGRAM}
[ -x "$game" ] || {
  echo "FAIL: $game is not a program"
  exit 1
}
for tool in Xvfb xdotool xwd convert compare sqlite3 md5sum; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "SKIP: $tool is missing (apt-get install xvfb xdotool x11-apps imagemagick sqlite3)"
    exit 77
  }
done
convert -version 2>/dev/null | grep -q ImageMagick || {
  echo "SKIP: convert is not ImageMagick's (apt-get install imagemagick)"
  exit 77
}

work=$(mktemp -d)
xpid=""
gpid=""
cleanup() {
  for pid in $gpid $xpid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ "${WINDOW_INPUT_KEEP:-0}" = 1 ]; then
    echo "work folder kept: $work" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 2' HUP INT TERM

log="$work/log"
: >"$log"
say() { echo "$(date +%s.%N | cut -c7-14) $*" >>"$log"; }
fail() {
  echo "FAIL: $*"
  if [ -n "$gpid" ] && ! kill -0 "$gpid" 2>/dev/null; then
    echo "the program is gone; its output:"
    tail -n 20 "$work/game.out"
  fi
  echo "--- last steps:"
  tail -n 15 "$log"
  exit 1
}

# --- the virtual display: Xvfb picks a free number itself and writes it out ---
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.out" 2>&1 &
xpid=$!
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1))
  [ $i -le 100 ] || fail "Xvfb did not start: $(cat "$work/xvfb.out")"
  kill -0 "$xpid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.out")"
  sleep 0.05
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

db="$work/data/profile.sqlite"
"$game" --data-dir "$work/data" --capture "$work/scenes" --seed 3 >"$work/game.out" 2>&1 &
gpid=$!

win=""
i=0
while [ -z "$win" ]; do
  i=$((i + 1))
  [ $i -le 200 ] || fail "no window appeared"
  kill -0 "$gpid" 2>/dev/null || fail "the program ended before its window appeared"
  win=$(xdotool search --onlyvisible --pid "$gpid" --name . 2>/dev/null | head -n 1) || true
  [ -n "$win" ] || sleep 0.05
done

ww=0
wh=0
measure() {
  eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=')"
  ww=$WIDTH
  wh=$HEIGHT
}
measure

# --- looking at the window ---
snap() { xwd -silent -id "$win" | convert xwd:- "$1"; }
# Same picture, give or take a little rounding and a pixel of spring-back left over.
alike() {
  _d=$(compare -metric AE -fuzz 6% "$1" "$2" null: 2>&1) || true
  _d=$(echo "$_d" | awk '$1 ~ /^[0-9.e+]+$/ { print int($1); exit }')
  [ -n "$_d" ] && [ "$_d" -le $((ww * wh / 400)) ]
}
# Waits until the window stops changing: the same picture at three looks, a tenth of a second
# between them (an animating window changes at every frame).
settle() {
  _st_last=""
  _st_same=0
  _st_t=0
  while [ $_st_t -lt "${1:-60}" ]; do
    _st_h=$(xwd -silent -id "$win" | md5sum)
    if [ "$_st_h" = "$_st_last" ]; then
      _st_same=$((_st_same + 1))
      [ $_st_same -lt 2 ] || {
        snap "$work/now.png"
        return 0
      }
    else
      _st_same=0
      _st_last=$_st_h
    fi
    sleep 0.1
    _st_t=$((_st_t + 1))
  done
  snap "$work/now.png"
  return 1
}
# A card at rest covers the middle only: the bands beside it are plain background. A card held
# or stuck to a side covers one of them.
plain() {
  for _x in $((ww * 4 / 100)) $((ww * 82 / 100)); do
    _s=$(convert "$1" +repage -crop "$((ww * 14 / 100))x$((wh * 42 / 100))+${_x}+$((wh * 30 / 100))" \
      +repage -format '%[fx:standard_deviation]' info:)
    awk -v s="$_s" 'BEGIN { exit !(s < 0.02) }' || return 1
  done
}

# --- the saved run ---
store() {
  [ -f "$db" ] || {
    echo none
    return
  }
  sqlite3 -cmd '.timeout 3000' "$db" "select key || '=' || quote(value) from kv order by key" |
    md5sum
}
playing() {
  [ -f "$db" ] || {
    echo 0
    return
  }
  v=$(sqlite3 -cmd '.timeout 3000' "$db" \
    "select value from kv where key = 'playingdata_ishaveplayindata'")
  echo "${v:-0}"
}

# --- the hand ---
press_at() { xdotool mousemove --window "$win" "$1" "$2"; }
click_at() {
  xdotool mousemove --window "$win" "$1" "$2"
  xdotool click 1
}
# drag DX HOLD: picks the card up at its centre, carries it DX pixels in six moves, holds still
# HOLD seconds, lets go.
drag() {
  _x0=$((ww / 2))
  _y0=$((wh * 51 / 100))
  xdotool mousemove --window "$win" "$_x0" "$_y0"
  xdotool mousedown 1
  _k=1
  while [ $_k -le 6 ]; do
    xdotool mousemove --window "$win" $((_x0 + $1 * _k / 6)) $((_y0 + _k * wh / 300))
    sleep 0.03
    _k=$((_k + 1))
  done
  sleep "$2"
  xdotool mouseup 1
}

# What became of the card after a gesture: answered, answered-quiet (the saved run happened to
# stay as it was, e.g. an item passed after a death card), sprung, frozen or moving.
outcome=""
judge() {
  sleep 0.1
  if ! settle 80; then
    outcome=moving
    return
  fi
  settled=1
  if [ "$(store)" != "$2" ]; then
    outcome=answered
  elif alike "$1" "$work/now.png"; then
    outcome=sprung
  elif plain "$work/now.png"; then
    outcome=answered-quiet
  else
    outcome=frozen
  fi
}

# A card ready in the hand: the window still, the card at rest. Runs that ended are started again
# through the result screen and the title.
settled=0
offrest=0
ready() {
  if [ $settled = 0 ]; then
    settle 80 || fail "the window never came to rest before a gesture"
  fi
  settled=0
  # whatever came before, the card waits at rest for the next gesture
  if ! plain "$work/now.png"; then
    offrest=$((offrest + 1))
    cp "$work/now.png" "$work/offrest_$offrest.png"
    say "the card is off its rest before the next gesture"
  fi
  # a card can be picked up a moment after it has flipped in
  sleep 0.1
}
# The program writes a picture into the capture folder at every change of scene, named after the
# scene; counting them tells which screen is up.
scenes() {
  _sc_n=0
  for _sc_f in "$work/scenes"/*_"$1".png; do
    if [ -e "$_sc_f" ]; then _sc_n=$((_sc_n + 1)); fi
  done
  echo "$_sc_n"
}
# await_scene NAME COUNT [X Y]: waits until NAME has come up COUNT times, pressing the button at
# X,Y every second while it has not.
await_scene() {
  _aw_w=0
  while [ "$(scenes "$1")" -lt "$2" ]; do
    if [ $# -ge 4 ] && [ $((_aw_w % 4)) = 0 ]; then click_at "$3" "$4"; fi
    _aw_w=$((_aw_w + 1))
    [ $_aw_w -lt 60 ] || fail "the $1 screen did not come up"
    sleep 0.25
  done
}
button_x() { echo $((ww / 2)); }
# The title's start button, and the button that leads on from the result screen.
start_y() { echo $((wh * 77 / 100)); }
result_y() { echo $((wh * 86 / 100)); }
# From the title into the game (the game scene up COUNT times): the start button, then the first
# card at rest.
start_from_title() {
  settle 80 || true
  await_scene GameScene "$1" "$(button_x)" "$(start_y)"
  settled=0
  ready
}
restarts=0
restart_if_over() {
  [ "$(playing)" = 0 ] || return 0
  [ "$outcome" = answered ] || return 0
  restarts=$((restarts + 1))
  say "run ended; through the result screen and the title again"
  _rs_r=$(($(scenes ResultScene) + 1))
  _rs_t=$(($(scenes TitleScene) + 1))
  _rs_g=$(($(scenes GameScene) + 1))
  ready
  # the last card goes either way; the result screen follows a moment later
  drag $((ww * 40 / 100)) 0.2
  await_scene ResultScene "$_rs_r"
  settle 80 || true
  await_scene TitleScene "$_rs_t" "$(button_x)" "$(result_y)"
  start_from_title "$_rs_g"
}

# --- the title; the islanders' collection opened by a click, scrolled by the wheel, closed
# with Escape; then the first card ---
await_scene TitleScene 1
settle 80 || true
cp "$work/now.png" "$work/title.png"
click_at $((ww * 28 / 100)) $((wh * 86 / 100))
settle 40 || true
cp "$work/now.png" "$work/collection.png"
! alike "$work/title.png" "$work/collection.png" || fail "the islanders' collection did not open"
xdotool mousemove --window "$win" $((ww / 2)) $((wh / 2))
xdotool click --repeat 4 --delay 60 5
settle 40 || true
! alike "$work/collection.png" "$work/now.png" || fail "the wheel did not scroll the collection"
xdotool key Escape
settle 40 || true
alike "$work/title.png" "$work/now.png" || fail "Escape did not close the collection"
say "collection: opened by a click, scrolled by the wheel, closed by Escape"
start_from_title 1

started=$(date +%s)

# --- held releases: carried far and held still (left first: the introduction asks for it), and
# a few let go near the middle ---
held=0
held_ok=0
frozen=0
far_lost=0
mid_answered=0
quiet=0
holds="0.2 0.4 0.8 1.5 0.3 0.5 1.0 0.25 0.6 0.2 0.35 1.2"
n=1
while [ $n -le 30 ]; do
  hold=$(echo "$holds" | awk -v i=$(((n - 1) % 12 + 1)) '{ print $i }')
  if [ $((n % 2)) = 1 ]; then side=-1; else side=1; fi
  case $n in
    6 | 13 | 21 | 27) kind=middle dx=$((side * ww * 7 / 100)) ;;
    *) kind=far dx=$((side * ww * 40 / 100)) ;;
  esac
  ready
  cp "$work/now.png" "$work/before.png"
  s0=$(store)
  drag "$dx" "$hold"
  judge "$work/before.png" "$s0"
  held=$((held + 1))
  say "held $n: $kind dx=$dx hold=${hold}s -> $outcome"
  case "$kind:$outcome" in
    far:answered | far:answered-quiet | middle:sprung)
      held_ok=$((held_ok + 1))
      if [ "$outcome" = answered-quiet ]; then quiet=$((quiet + 1)); fi
      ;;
    *:frozen | *:moving)
      frozen=$((frozen + 1))
      cp "$work/now.png" "$work/frozen_$n.png"
      ;;
    far:sprung) far_lost=$((far_lost + 1)) ;;
    middle:*) mid_answered=$((mid_answered + 1)) ;;
  esac
  if [ "$outcome" = frozen ] || [ "$outcome" = moving ]; then
    # a stuck card swallows the next drag too; give it one so the run can go on
    drag $((side * ww * 40 / 100)) 0.2
    settled=0
  else
    restart_if_over
  fi
  n=$((n + 1))
done

# --- quick key taps: press and release in one burst carries the card to a side, the same key
# (or Enter) lets it go ---
taps=0
taps_ok=0
n=1
while [ $n -le 10 ]; do
  if [ $((n % 2)) = 1 ]; then first=Left second=Left; else first=Right second=Return; fi
  ready
  cp "$work/now.png" "$work/before.png"
  s0=$(store)
  xdotool key "$first"
  sleep 0.6
  xdotool key "$second"
  judge "$work/before.png" "$s0"
  taps=$((taps + 1))
  say "tap $n: $first then $second -> $outcome"
  case "$outcome" in
    answered | answered-quiet) taps_ok=$((taps_ok + 1)) ;;
    *) cp "$work/now.png" "$work/tap_$n.png" ;;
  esac
  if [ "$outcome" = frozen ]; then frozen=$((frozen + 1)); fi
  restart_if_over
  n=$((n + 1))
done

# --- the bottom panel, closed by a quick Escape tap ---
panel_ok=0
n=1
while [ $n -le 2 ]; do
  ready
  cp "$work/now.png" "$work/before.png"
  click_at $((ww / 2)) $((wh * 98 / 100))
  sleep 0.2
  settle 80 || true
  if alike "$work/before.png" "$work/now.png"; then
    say "panel $n: the pull tab did not open it"
  else
    xdotool key Escape
    sleep 0.2
    settle 80 || true
    if alike "$work/before.png" "$work/now.png"; then
      panel_ok=$((panel_ok + 1))
      say "panel $n: opened, closed by Escape"
    else
      cp "$work/now.png" "$work/panel_$n.png"
      say "panel $n: still open after Escape"
    fi
  fi
  n=$((n + 1))
done

# --- the window resized mid-play: a drag still answers at the new size and back ---
resized_ok=0
for size in 720x1280 600x960 540x960; do
  xdotool windowsize "$win" "${size%x*}" "${size#*x}"
  sleep 0.5
  measure
  [ "${ww}x${wh}" = "$size" ] || fail "the window did not take the size $size (it is ${ww}x${wh})"
  # the picture at the new size comes with the next pass of the loop; the pointer passing over
  # the window wakes it
  press_at $((ww / 2)) $((wh / 10))
  settled=0
  ready
  cp "$work/now.png" "$work/before.png"
  s0=$(store)
  drag $((-ww * 40 / 100)) 0.3
  judge "$work/before.png" "$s0"
  say "resized to $size: drag -> $outcome"
  case "$outcome" in
    answered | answered-quiet) resized_ok=$((resized_ok + 1)) ;;
    *) cp "$work/now.png" "$work/resized_$size.png" ;;
  esac
  if [ "$outcome" = frozen ]; then frozen=$((frozen + 1)); fi
  restart_if_over
done

elapsed=$(($(date +%s) - started))
kill -0 "$gpid" 2>/dev/null || fail "the program ended during play"

echo "held releases: $held_ok of $held answered or sprung back, $frozen frozen;" \
  "key taps: $taps_ok of $taps answered; Escape closed the panel $panel_ok of 2;" \
  "resized: $resized_ok of 3 drags answered ($restarts restarts, $quiet quiet answers, ${elapsed}s)"
bad=""
[ $frozen = 0 ] || bad="$bad; $frozen cards froze in the hand"
[ $offrest = 0 ] || bad="$bad; $offrest gestures found the card off its rest"
[ $far_lost = 0 ] || bad="$bad; $far_lost far releases sprang back"
[ $mid_answered = 0 ] || bad="$bad; $mid_answered releases near the middle answered"
[ $taps_ok = $taps ] || bad="$bad; $((taps - taps_ok)) key taps lost"
[ $panel_ok = 2 ] || bad="$bad; the panel did not close on Escape every time"
[ $resized_ok = 3 ] || bad="$bad; a drag after a resize did not answer"
[ -z "$bad" ] || fail "${bad#; }"
