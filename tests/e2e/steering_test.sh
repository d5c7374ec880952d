#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Steering through the real window under Xvfb and openbox:
#  1. with keyboard steering, arrow keys pressed with xdotool move the mouse;
#  2. with pointer steering (the default), putting the real pointer beside the
#     mouse picture, along an open passage, makes the mouse follow it;
#  3. an arrow key pauses pointer steering; moving the pointer (through a
#     device, or warped by another program) resumes it;
#  4. the program's idle CPU use over ten seconds is printed.
# Screenshots stay in $MAZEWEND_E2E_SHOTS when that is set (to look at them).
set -euo pipefail
app="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

source "$here/lib/x_session.sh"
private_home
start_x 1280x1024
start_openbox

shots="${MAZEWEND_E2E_SHOTS:-$work/shots}"
mkdir -p "$shots"
# shot NAME: the whole screen as NAME.png (to look at) and NAME.ppm (to measure).
shot() {
  import -window root -depth 8 "png:$shots/$1.png"
  convert "$shots/$1.png" -depth 8 "ppm:$shots/$1.ppm"
}
changes() { "${shots_py[@]}" diff "$shots/$1.ppm" "$shots/$2.ppm"; }
app_pid=""
window=""
start_app() {
  (cd "$work" && exec "$app") >"$work/app-$1.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  find_game_window
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.5
}
stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
}

# The board is where the mouse is; cells are 32 pixels. "moved" needs the
# changed area to be taller or wider than one picture plus a few pixels.
moved_box() {  # box -> 0 when the change spans more than one cell along an axis
  local box="$1"
  [[ "$box" != none ]] || return 1
  read -r x0 y0 x1 y1 _ <<<"$box"
  (((x1 - x0) >= 37 || (y1 - y0) >= 37))
}

# ---- 1. Arrow keys, keyboard steering ----
mkdir -p "$XDG_CONFIG_HOME/Mazewend"
printf '[Settings]\nNavigation=0\n' >"$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"
start_app keys
settle keys-before
key_moved=""
previous=keys-before
for key in Right Down Left Up; do
  # Three presses: a blocked first press may only turn the picture.
  for _ in 1 2 3; do xdotool key --window "$window" "$key"; sleep 0.15; done
  settle "keys-$key"
  box="$(changes "$previous" "keys-$key")"
  echo "keys $key: changed $box"
  if moved_box "$box"; then key_moved="$key"; break; fi
  previous="keys-$key"
done
[[ -n "$key_moved" ]] || fail "no arrow key moved the mouse"
echo "arrow key $key_moved moved the mouse"
stop_app

# ---- 2. Pointer steering (the default) ----
rm -f "$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"
# Starts the program and finds the mouse and an open way beside it. Returns 1
# when the maze leaves no open way to try (the next attempt gets a new maze).
find_mouse_and_way() {
  xdotool mousemove 0 0
  start_app pointer
  settle pointer-start  # the mouse may run toward the corner until walls stop it

  # Find the mouse: an arrow key pauses pointer steering and turns or moves the
  # picture. Press keys until something changes.
  mouse_box=""
  previous=pointer-start
  for key in Down Right Up Left; do
    for _ in 1 2; do xdotool key --window "$window" "$key"; sleep 0.15; done
    settle "pointer-key-$key"
    box="$(changes "$previous" "pointer-key-$key")"
    if [[ "$box" != none ]]; then mouse_box="$box"; mouse_key="$key"; break; fi
    previous="pointer-key-$key"
  done
  [[ -n "$mouse_box" ]] || fail "no key changed the picture"
  read -r bx0 by0 bx1 by1 _ <<<"$mouse_box"
  # The picture now: the whole changed box after a turn, or its far end when
  # the key moved the mouse.
  mx0=$bx0 my0=$by0 mx1=$bx1 my1=$by1
  case "$mouse_key" in
    Down) ((my1 - my0 > 32)) && my0=$((my1 - 31)) ;;
    Up) ((my1 - my0 > 32)) && my1=$((my0 + 31)) ;;
    Right) ((mx1 - mx0 > 32)) && mx0=$((mx1 - 31)) ;;
    Left) ((mx1 - mx0 > 32)) && mx1=$((mx0 + 31)) ;;
  esac
  cx=$(((mx0 + mx1) / 2)) cy=$(((my0 + my1) / 2))
  here_shot="pointer-key-$mouse_key"
  echo "mouse at ($mx0, $my0)-($mx1, $my1), found with $mouse_key"

  # The passage colour: the commonest colour in the window, which is mostly board.
  geometry="$(xwininfo -id "$window")"
  wx="$(awk '/Absolute upper-left X/ { print $4 }' <<<"$geometry")"
  wy="$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$geometry")"
  ww="$(awk '/Width:/ { print $2 }' <<<"$geometry")"
  wh="$(awk '/Height:/ { print $2 }' <<<"$geometry")"
  read -r br bg bb <<<"$("${shots_py[@]}" common "$shots/$here_shot.ppm" "$wx" "$wy" $((wx + ww - 1)) $((wy + wh - 1)))"
  echo "window at ($wx, $wy), $ww x $wh; passage colour $br $bg $bb"
  # plain X0 Y0 X1 Y1: nothing but passage there (no stone, no cheese), inside the window.
  plain() {
    (($1 >= wx && $3 < wx + ww && $2 >= wy && $4 < wy + wh)) || return 1
    "${shots_py[@]}" plain "$shots/$here_shot.ppm" "$1" "$2" "$3" "$4" "$br" "$bg" "$bb"
  }
  # open DX DY D: the way ahead is passage for the D pixels the leading edge
  # would travel, across the picture's width (a few pixels in from its sides).
  open_ahead() {
    case "$1 $2" in
      "0 1") plain $((mx0 + 3)) $((my1 + 2)) $((mx1 - 3)) $((my1 + $3)) ;;
      "1 0") plain $((mx1 + 2)) $((my0 + 3)) $((mx1 + $3)) $((my1 - 3)) ;;
      "0 -1") plain $((mx0 + 3)) $((my0 - $3)) $((mx1 - 3)) $((my0 - 2)) ;;
      "-1 0") plain $((mx0 - $3)) $((my0 + 3)) $((mx0 - 2)) $((my1 - 3)) ;;
    esac
  }
  direction="" distance=""
  # Up and down first, even over a shorter way: a frame whose bottom edge is
  # thicker than its sides (openbox's) is where a miscounted client position
  # shows.
  for candidate in "0 1" "0 -1" "1 0" "-1 0"; do
    for d in 30 24 18; do
      if open_ahead $candidate "$d"; then direction="$candidate" distance=$d; break 2; fi
    done
  done
  [[ -n "$direction" ]]
}
for attempt in 1 2 3; do
  if find_mouse_and_way; then break; fi
  echo "attempt $attempt: no open way beside the mouse; trying a new maze"
  stop_app
done
[[ -n "$direction" ]] || fail "no open passage next to the mouse in three mazes"
# The pointer goes beside the picture, that far past its leading edge: one
# sub-step per 4 pixels each tick, until less than 4 pixels remain.
case "$direction" in
  "1 0") px=$((mx1 + distance)) py=$cy ;;
  "-1 0") px=$((mx0 - distance)) py=$cy ;;
  "0 1") px=$cx py=$((my1 + distance)) ;;
  "0 -1") px=$cx py=$((my0 - distance)) ;;
esac
echo "passage toward ($direction) for $distance pixels; pointer to ($px, $py)"
xdotool mousemove "$px" "$py"
sleep 1.5
settle pointer-followed
box="$(changes "$here_shot" pointer-followed)"
echo "pointer: changed $box"
[[ "$box" != none ]] || fail "the mouse did not follow the pointer"
read -r fx0 fy0 fx1 fy1 _ <<<"$box"
# It went the pointer's way: the change reaches past the old picture that way.
case "$direction" in
  "1 0") ((fx1 >= mx1 + 6)) ;;
  "-1 0") ((fx0 <= mx0 - 6)) ;;
  "0 1") ((fy1 >= my1 + 6)) ;;
  "0 -1") ((fy0 <= my0 - 6)) ;;
esac || fail "the mouse moved, but not toward the pointer"
# Where the picture's leading edge is now, to the pixel: the far end of the
# change is the new picture's outermost drawn pixel, and the picture's file
# says how far inside its 32 x 32 square that pixel lies. The mouse faces the
# way it moved.
case "$direction" in
  "1 0") facing=right ;;
  "-1 0") facing=left ;;
  "0 1") facing=down ;;
  "0 -1") facing=up ;;
esac
read -r ox0 oy0 ox1 oy1 <<<"$("${shots_py[@]}" opaque "$here/../../assets/pictures/mouse_$facing.xpm")"
case "$direction" in
  "1 0") short=$((px - (fx1 - ox1 + 32))) ;;
  "-1 0") short=$(((fx0 - ox0) - px)) ;;
  "0 1") short=$((py - (fy1 - oy1 + 32))) ;;
  "0 -1") short=$(((fy0 - oy0) - py)) ;;
esac
echo "the leading edge stopped $short pixels short of the pointer"
# One sub-step per 4 pixels: it comes to rest 0 to 3 pixels short and never
# passes the pointer, the same on every side. A client position miscounted by
# a border's thickness shows here.
((short >= 0 && short <= 3)) || fail "the mouse stopped $short pixels short of the pointer, not 0 to 3"
echo "the mouse followed the pointer and stopped beside it"

# ---- 3. Paused pointer steering ----
# An arrow key pauses pointer steering: the mouse steps back and stays there
# although the pointer has not moved. Moving the pointer resumes it, also to
# a place outside the window: moved through a device (xdotool's
# mousemove_relative, a synthetic one, as a real mouse would), and warped
# there by another program (xdotool's mousemove), which makes no device motion.
case "$direction" in
  "1 0") back=Left far_x=1279 far_y=$cy ;;
  "-1 0") back=Right far_x=0 far_y=$cy ;;
  "0 1") back=Up far_x=$cx far_y=1023 ;;
  "0 -1") back=Down far_x=$cx far_y=0 ;;
esac
# pause NAME: an arrow key back the way the mouse came; then it must stay put.
# The key's step shows first: a game held up by a busy machine leaves the
# screen still for a while before it reads the key, and a screen at rest then
# says nothing about the pause.
pause() {
  shot "$1-before"
  xdotool key --window "$window" "$back"
  for _ in $(seq 40); do
    sleep 0.25
    shot "$1-stepped"
    [[ "$(changes "$1-before" "$1-stepped")" == none ]] || break
  done
  [[ "$(changes "$1-before" "$1-stepped")" != none ]] || fail "the arrow key did not move the mouse ($1)"
  settle "$1"
  sleep 1.5
  shot "$1-later"
  [[ "$(changes "$1" "$1-later")" == none ]] || fail "the mouse followed the pointer while steering was paused ($1)"
}
pause paused
[[ "$(changes pointer-followed paused)" != none ]] || fail "the arrow key did not move the mouse"
xdotool mousemove_relative -- $((far_x - px)) $((far_y - py))
sleep 1.5
settle resumed
[[ "$(changes paused resumed)" != none ]] || fail "moving the pointer outside the window did not resume pointer steering"
echo "an arrow key paused pointer steering; moving the pointer resumed it"
pause paused-again
# Somewhere else outside the window, the same way.
case "$direction" in
  "1 0" | "-1 0") warp_y=$((far_y + 40)) warp_x=$far_x ;;
  *) warp_x=$((far_x + 40)) warp_y=$far_y ;;
esac
xdotool mousemove "$warp_x" "$warp_y"
sleep 2
settle warped
[[ "$(changes paused-again warped)" != none ]] || fail "a pointer warped by another program did not resume pointer steering"
echo "a pointer warped by another program resumed pointer steering"

# ---- 4. Idle cost: window in front, nothing moving ----
settle idle
ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
hz="$(getconf CLK_TCK)"
before="$(ticks)"
sleep 10
after="$(ticks)"
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "idle CPU: %.2f %% of one core over 10 s (%d ticks at %d Hz)\n", 100 * t / hz / 10, t, hz }'
stop_app
echo "steering end-to-end: all checks passed"
