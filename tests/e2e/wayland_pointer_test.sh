#!/usr/bin/env bash
# Pointer steering on Wayland, where the game sees the pointer only over its
# own window. weston runs nested in Xvfb so that xdotool can move a real
# pointer: before the pointer has been over the window the mouse stays put
# (Qt would report the origin, and the mouse would run to the top-left); over
# the board it chases the pointer; once the pointer has left the window the
# mouse stops instead of running on to where the pointer was last seen.
# Usage: wayland_pointer_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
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
sleep 0.1
xdotool mousemove 1 1
sleep 0.2

(unset DISPLAY; MAZEWEND_PRINT_STATE=1 exec "$program") >"$work/app.out" 2>"$work/app.err" &
app=$!
pids+=($app)

client_area() {
  timeout 5 weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window 'Mazewend'" |
    sed -n 's/.*opaque: (\([0-9]*\), \([0-9]*\)) -> .*/\1 \2/p'
}
mapped() { [[ -n "$(client_area)" ]] && grep -q '^board ' "$work/app.out"; }
wait_for mapped || fail "no Mazewend window: $(head -3 "$work/app.err")"
sleep 1
read -r cx cy <<<"$(client_area)"
read -r _ _ by _ _ _ <<<"$(grep '^board ' "$work/app.out" | tail -1)"
bx=$cx by=$(( cy + by ))
echo "board at $bx,$by on the screen"
# Somewhere off the window for the pointer to go: the top-left corner, unless
# weston put the window there.
away="1 1"
(( bx < 40 && by < 80 )) && away="998 698"

board_shot() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter >/dev/null 2>&1)
  convert "$work"/wayland-screenshot-*.png -crop "256x160+$bx+$by" +repage "png:$work/$1"
}
changed() { [[ "$(compare -metric AE "$work/$1" "$work/$2" null: 2>&1 || true)" != 0 ]]; }
games() { grep -c '^panel 2:' "$work/app.out" || true; }

# 1. The pointer has never been over the window.
if (( bx > 20 && by > 20 )); then
  board_shot never1.png
  sleep 1.5
  board_shot never2.png
  ! changed never1.png never2.png || fail "the mouse moved before the pointer was ever over the window"
else
  echo "the window opened under the waiting pointer; the first check does not apply"
fi

# 2. Over the board the mouse chases the pointer, and never runs away from it:
# towards one corner or the other it finds an open way. The mouse's place is
# the mean of the pixels in its own greys; turning shifts that mean by up to
# 5 px and the pointer drawn over the mouse a little more, a move far more.
# A turn made between two rows (or columns) first snaps the mouse to the
# nearer one, the even one when exactly half-way: up to half a cell (16 px)
# away from the pointer, hence that much more slack. Running away would take
# it several cells in the 1.5 s.
mouse_at() {
  convert "$work/$1" -fuzz 1% -fill magenta -opaque '#A0A0A0' -opaque '#E0E0E0' -opaque '#606060' -opaque '#404040' \
    -fill black +opaque magenta txt:- | awk -F'[,:]' '/magenta|#FF00FF/ {x += $1; y += $2; n++} END {if (n) printf "%d %d\n", x / n, y / n}'
}
board_shot chase0.png
read -r x0 y0 <<<"$(mouse_at chase0.png)"
moved=0
for corner in "240 144 1" "16 16 -1" "240 144 1"; do
  read -r px py sign <<<"$corner"
  before="$(games)"
  xdotool mousemove $(( bx + px )) $(( by + py ))
  sleep 1.5
  board_shot chase.png
  read -r x1 y1 <<<"$(mouse_at chase.png)"
  [[ -n "$x1" ]] || fail "no mouse on the board"
  echo "pointer at $px,$py: mouse from $x0,$y0 to $x1,$y1"
  if [[ "$(games)" == "$before" ]]; then
    (( (x1 - x0) * sign >= -26 && (y1 - y0) * sign >= -26 )) || fail "the mouse ran away from the pointer"
    (( (x1 - x0) ** 2 + (y1 - y0) ** 2 > 144 )) && moved=1
  else
    moved=1  # it reached a piece of cheese; the next board starts elsewhere
    sleep 1.5
    board_shot chase.png
    read -r x1 y1 <<<"$(mouse_at chase.png)"
  fi
  x0=$x1 y0=$y1
done
(( moved )) || fail "the mouse never followed the pointer"

# 3. The pointer draws the mouse to the top-left, is seen for a moment at the
# bottom-right, the way the mouse has just come, and leaves the window: the
# mouse stops. Without the wait it would turn back towards the last place seen.
# A piece eaten meanwhile lays out a new board, so such a round is played again.
for round in 1 2 3; do
  before="$(games)"
  xdotool mousemove $(( bx + 16 )) $(( by + 16 ))
  sleep 1.5
  xdotool mousemove $(( bx + 240 )) $(( by + 144 ))
  sleep 0.05
  xdotool mousemove $away
  sleep 0.1
  board_shot left1.png
  sleep 1.5
  board_shot left2.png
  [[ "$(games)" == "$before" ]] || { echo "round $round: a piece was eaten, again"; sleep 1.5; continue; }
  ! changed left1.png left2.png || fail "the mouse kept moving after the pointer left the window"
  echo "wayland pointer test passed"
  exit 0
done
fail "every round was cut short by eating"
