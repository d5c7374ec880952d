#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pointer steering on Wayland, where the game sees the pointer only over its
# own window. weston runs nested in Xvfb so that xdotool can move a real
# pointer: before the pointer has been over the window the mouse stays put
# (Qt would report the origin, and the mouse would run to the top-left); over
# the window the mouse chases the pointer; once the pointer has left the
# window the mouse stops instead of running on to where the pointer was last
# seen.
# No measurement is taken with the pointer over the board: weston draws the
# cursor into its screenshots. While the mouse chases it, the pointer is over
# the menu bar or the status bar, just off the board, and otherwise outside
# the window. Every wait for the game to act is for the board to come to
# rest (or change), with a deadline, so that a loaded machine makes the test
# slower, not red; only the checks that the mouse stays put watch the board
# for a fixed time.
# Usage: wayland_pointer_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib/x_session.sh"
start_x 1000x700
private_home
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="mazewend-pointer-$$"

start_weston x11-backend.so 1000 700
weston_window() { xwininfo -root -tree | grep -q '"Weston Compositor'; }
wait_for weston_window || fail "weston's output window did not appear"
# weston's output fills the X screen from its origin, so X and Wayland
# coordinates agree. The pointer waits in a corner, where weston has seen it
# arrive, before the game starts.
xdotool mousemove 3 3
xdotool mousemove 1 1
# weston's screenshots show its cursor: drawn in the corner, on the background.
cursor_in_corner() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter >/dev/null 2>&1)
  local screen=("$work"/wayland-screenshot-*.png)
  [[ "$(convert "${screen[0]}" -crop 1x1+500+350 +repage txt:- | grep -c '#302010')" == 1 ]] &&
    (($(convert "${screen[0]}" -crop 24x24+0+0 +repage txt:- | grep '^[0-9]' | grep -vc '#302010') > 0))
}
wait_for cursor_in_corner || fail "weston did not show the pointer in the corner"

(unset DISPLAY; MAZEWEND_PRINT_STATE=1 exec "$program") >"$work/app.out" 2>"$work/app.err" &
app=$!
pids+=($app)

client_area() {
  timeout 5 weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window 'Mazewend'" |
    sed -n 's/.*opaque: (\([0-9]*\), \([0-9]*\)) -> .*/\1 \2/p'
}
mapped() { [[ -n "$(client_area)" ]] && grep -q '^board .* 256 160 ' "$work/app.out"; }
wait_for mapped || fail "no Mazewend window: $(head -3 "$work/app.err")"
sleep 1
read -r cx cy <<<"$(client_area)"
read -r _ _ by _ _ _ <<<"$(grep '^board ' "$work/app.out" | tail -1)"
bx=$cx by=$((cy + by))
echo "board at $bx,$by on the screen"
grep '^board ' "$work/app.out" | tail -1 | grep -q 'mode "Mouse' || fail "no status bar with pointer steering"
# Somewhere off the window for the pointer to go: the top-left corner, unless
# weston put the window there.
away="1 1"
((bx < 40 && by < 80)) && away="998 698"
# Just off the board: near the menu bar's top-left corner (Qt takes the
# window's outermost pixel for its frame) and the status bar's bottom-right
# one. The cursor weston draws reaches 17 px below the pointer and 11 px to
# its right: from the menu bar, into the board's top-left corner, which every
# shot of the board leaves out.
top_left="$((bx + 3)) $((cy + 3))"
bottom_right="$((bx + 253)) $((by + 166))"

board_shot() {  # NAME: the board alone, as NAME.png and NAME.ppm
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter >/dev/null 2>&1)
  convert "$work"/wayland-screenshot-*.png -crop "256x160+$bx+$by" +repage \
    -fill black -draw "rectangle 0,0 15,$((cy + 3 + 17 - by))" "png:$work/$1.png"
  convert "$work/$1.png" -depth 8 "ppm:$work/$1.ppm"
}
changes() { "${shots_py[@]}" diff "$work/$1.ppm" "$work/$2.ppm"; }
changed() { [[ "$(changes "$1" "$2")" != none ]]; }
# Boards laid out so far: each sets panel 2 to its count of pieces, and eating
# the last piece counts it down to 0 and, 1.2 s later, lays out the next.
games() { grep -c '^panel 2: "[1-9]' "$work/app.out" || true; }
eating() { grep '^panel 2: ' "$work/app.out" | tail -n1 | grep -q '"0"'; }
# same_board COUNT: no piece eaten since games() was COUNT.
same_board() { [[ "$(games)" == "$1" ]] && ! eating; }
# after_eating COUNT: waits for the new board after a piece eaten, COUNT being
# games() before.
after_eating() {
  local i
  for i in $(seq 100); do
    (($(games) > $1)) && return 0
    sleep 0.1
  done
  fail "a piece was eaten, but no new board followed"
}
# The shared settle takes board shots, kept in the work folder.
shots="$work"
shot() { board_shot "$1"; }
# until_changed FROM NAME: board shots as NAME until one differs from FROM,
# for at most 5 s; false if none did.
until_changed() {
  local i
  for i in $(seq 25); do
    board_shot "$2"
    if changed "$1" "$2"; then return 0; fi
    sleep 0.2
  done
  return 1
}
# The mouse's place is the mean of the pixels in its own greys; turning
# shifts that mean by up to 5 px.
mouse_at() {
  convert "$work/$1.png" -fuzz 1% -fill magenta -opaque '#A0A0A0' -opaque '#E0E0E0' -opaque '#606060' -opaque '#404040' \
    -fill black +opaque magenta txt:- | awk -F'[,:]' '/magenta|#FF00FF/ {x += $1; y += $2; n++} END {if (n) printf "%d %d\n", x / n, y / n}'
}
# moved_by A B: how far the change from A to B reaches beyond one picture
# (32 px) along either axis, in pixels: a turn in place changes one cell, a
# move of N pixels about N more.
moved_by() {
  local box
  box="$(changes "$1" "$2")"
  [[ "$box" != none ]] || { echo 0; return; }
  read -r x0 y0 x1 y1 _ <<<"$box"
  local w=$((x1 - x0 + 1 - 32)) h=$((y1 - y0 + 1 - 32))
  echo $((w > h ? (w > 0 ? w : 0) : (h > 0 ? h : 0)))
}

# 1. The pointer has never been over the window.
if ((bx > 20 && by > 20)); then
  board_shot never1
  sleep 1.5
  board_shot never2
  ! changed never1 never2 || fail "the mouse moved before the pointer was ever over the window"
else
  echo "the window opened under the waiting pointer; the first check does not apply"
fi

# 2. Over the window the mouse chases the pointer, and never runs away from
# it: towards one corner or the other it finds an open way. A turn made
# between two rows (or columns) first snaps the mouse to the nearer one, the
# even one when exactly half-way: up to half a cell (16 px) away from the
# pointer, hence that much more slack than the turn's 5 px. Running away
# would take it several cells.
settle chase0
moved=0
previous=chase0
for corner in "$bottom_right 1" "$top_left -1" "$bottom_right 1"; do
  read -r px py sign <<<"$corner"
  before="$(games)"
  xdotool mousemove "$px" "$py"
  if until_changed "$previous" chase; then settle chase; fi
  if same_board "$before"; then
    read -r x0 y0 <<<"$(mouse_at "$previous")"
    read -r x1 y1 <<<"$(mouse_at chase)"
    [[ -n "$x1" ]] || fail "no mouse on the board"
    far="$(moved_by "$previous" chase)"
    echo "pointer at $px,$py: mouse from $x0,$y0 to $x1,$y1 ($far px beyond one picture)"
    (((x1 - x0) * sign >= -26 && (y1 - y0) * sign >= -26)) || fail "the mouse ran away from the pointer"
    ((far >= 12)) && moved=1
  else
    echo "pointer at $px,$py: the mouse ate a piece; the next board starts elsewhere"
    moved=1
    after_eating "$before"
    settle chase
  fi
  mv "$work/chase.png" "$work/after-$sign.png"
  mv "$work/chase.ppm" "$work/after-$sign.ppm"
  previous="after-$sign"
done
((moved)) || fail "the mouse never followed the pointer"

# 3. With the pointer outside the window the mouse stays, whatever it last
# saw. In one xdotool call the pointer jumps onto the board, to the far end
# of a straight open way beside the mouse, and on out of the window: over the
# window for an instant, in which the mouse may take a tick's step of at most
# 9 sub-steps (29 px) towards it. Were it steered by where the pointer was last
# seen, it would run down the whole way, two cells or more. A mouse with no
# such way beside it is first taken by the arrow keys to the nearest cell
# that has one (keys pause pointer steering; a pointer seen to move resumes
# it, so the fault shows all the same). A round that ends in eating is
# played again, after a chase to the other corner.
for round in $(seq 6); do
  if ((round % 2)); then target="$top_left"; else target="$bottom_right"; fi
  before="$(games)"
  xdotool mousemove $target
  settle chased
  xdotool mousemove $away
  settle rest
  same_board "$before" || { echo "round $round: a piece was eaten"; after_eating "$before"; continue; }
  longest_way() { "${shots_py[@]}" runs "$work/rest.ppm" 0 0 8 5 | tail -n +2 | sort -k2,2nr | head -n1; }
  read -r way cells <<<"$(longest_way)"
  if ((cells < 2)); then
    if ! keys="$("${shots_py[@]}" route "$work/rest.ppm" 0 0 8 5 way 2)"; then
      keys="$("${shots_py[@]}" route "$work/rest.ppm" 0 0 8 5)" || fail "the mouse can reach neither cheese nor a straight way"
      echo "round $round: no straight way of two cells on this board; the keys take the mouse to the cheese:" $keys
      press_way <<<"$keys"
      after_eating "$before"
      continue
    fi
    echo "round $round: no straight way of two cells beside the mouse; the keys take it there:" $keys
    press_way <<<"$keys"
    settle rest
    same_board "$before" || { echo "round $round: a piece was eaten"; after_eating "$before"; continue; }
    read -r way cells <<<"$(longest_way)"
    ((cells >= 2)) || fail "the keys did not take the mouse to a straight way of two cells"
  fi
  read -r _ mc mr <<<"$("${shots_py[@]}" runs "$work/rest.ppm" 0 0 8 5 | head -n1)"
  px=$((mc * 32 + 16)) py=$((mr * 32 + 16))
  case "$way" in
    Right) px=$(((mc + cells + 1) * 32 - 3)) ;;
    Left) px=$(((mc - cells) * 32 + 2)) ;;
    Down) py=$(((mr + cells + 1) * 32 - 3)) ;;
    Up) py=$(((mr - cells) * 32 + 2)) ;;
  esac
  echo "round $round: mouse in cell $mc,$mr, $cells cells open to the $way; the pointer passes $px,$py"
  xdotool mousemove $((bx + px)) $((by + py)) mousemove $away
  sleep 1
  settle left
  same_board "$before" || { echo "round $round: a piece was eaten, again"; after_eating "$before"; continue; }
  far="$(moved_by rest left)"
  echo "after the pointer left, the mouse went $far px beyond one picture"
  ((far < 32)) || fail "the mouse ran after the pointer once it had left the window"
  echo "wayland pointer test passed"
  exit 0
done
fail "every round ended in eating"
