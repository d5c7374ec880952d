#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with openbox and a panel that reserves strips at
# the top and the bottom of the screen (a window with _NET_WM_STRUT_PARTIAL,
# as docks and task bars set it): the size list counts the work area between
# the strips, not the whole screen, and the window is centred about the work
# area's centre; the largest size lies inside the work area, also at twice the
# scale, where the rounding to whole cells gives a window taller than the work
# area: its title bar stays on it. Then all of it once more with no window
# manager, so that no work area is published (as under some tiling ones): the
# game works the room out from the panel's strut itself.
# Usage: work_area_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
eventually() { for _ in $(seq 50); do eval "$1" && return 0; sleep 0.1; done; return 1; }

start_x 1024x768
start_openbox
openbox="${pids[-1]}"
private_home

# The panel: 100 pixels reserved at the top and 68 at the bottom leave a work
# area of 1024 x 600 from y 100, centred 16 pixels below the screen's centre.
xmessage -name panel -geometry 200x40+400+720 panel >/dev/null 2>&1 &
pids+=($!)
panel=""
for _ in $(seq 100); do
  panel="$(xdotool search --onlyvisible --classname '^panel$' 2>/dev/null | head -1)" && [[ -n "$panel" ]] && break
  sleep 0.1
done
[[ -n "$panel" ]] || fail "no panel window"
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0,0,100,68,0,0,0,0,0,1023,0,1023"
eventually "xprop -root _NET_WORKAREA | grep -q '= 0, 100, 1024, 600'" ||
  fail "openbox did not take the strut: $(xprop -root _NET_WORKAREA)"

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
# Left, right, top and bottom; none without a window manager.
frame_extents() { xprop -id "$window" _NET_FRAME_EXTENTS | grep '=' | sed 's/.*= //; s/,//g' || echo 0 0 0 0; }
last_board() { grep '^board ' "$work/app.out" | tail -1; }
shown_size() { grep '^panel 1' "$work/app.out" | tail -1 | sed 's/.*"\(.*\)"/\1/'; }
# Alt+S opens the Size menu, Up wraps to its last entry; waits until that size
# is shown, with COLUMNS columns, and the window has come to rest.
choose_largest() {  # columns
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
  xdotool key alt+s
  sleep 0.5
  xdotool key Up Return
  eventually "grep -q '^panel 1: \"$1 x' '$work/app.out'" || fail "the largest size was not chosen: $(shown_size)"
  steady geometry
}

# The first window and the largest sizes, with the room between the strips.
check_room() {
  "$program" >"$work/app.out" 2>"$work/app.err" &
  app=$!
  pids+=($app)
  find_game_window

  steady geometry
  read -r cx cy cw ch <<<"$(geometry)"
  read -r _ bx by bw bh _ <<<"$(last_board)"
  read -r ext_left ext_right ext_top ext_bottom <<<"$(frame_extents)"
  bar=$(( cy + ch - by - bh ))
  menu=$(( by - cy ))
  frame_top=$(( cy - ext_top ))
  echo "first window: client $cx,$cy ${cw}x$ch, frame top $frame_top, menu bar $menu, status bar $bar"
  # Centred as the size choice places it: about the work area's centre (400),
  # less half of maze and bar, less the bar once more; the frame is added below.
  want_top=$(( (2 * 400 - bh - bar - 2 * bar) / 2 ))
  (( frame_top >= want_top - 1 && frame_top <= want_top + 1 )) ||
    fail "frame top $frame_top, want about $want_top for the work area's centre"
  centre_x=$(( cx - ext_left + (cw + ext_left + ext_right) / 2 ))
  (( centre_x >= 511 && centre_x <= 513 )) || fail "frame centre x $centre_x, want 512"

  # The largest size: as many rows as the work area has room for below the
  # frame, the menu bar and the status bar, rounded to the nearest whole row.
  choose_largest 32
  largest="$(shown_size)"
  rows="${largest##* }"
  room=$(( 600 - ext_top - ext_bottom - menu - bar ))
  want_rows="$(awk -v r="$room" 'BEGIN{printf "%d", r / 32 + 0.5}')"
  echo "largest size \"$largest\": $room pixels of room for rows, want $want_rows rows"
  (( rows == want_rows )) || fail "the largest size has $rows rows, want $want_rows for the work area"
  read -r cx cy cw ch <<<"$(geometry)"
  read -r _ bx by bw bh _ <<<"$(last_board)"
  echo "largest window: client $cx,$cy ${cw}x$ch, board $bx,$by ${bw}x$bh"
  (( cy - ext_top >= 100 )) || fail "the frame's top $((cy - ext_top)) lies above the work area"
  (( by + bh <= 700 )) || fail "the board's bottom $((by + bh)) lies below the work area"
  kill -0 "$app" || fail "the program ended"

  # Twice the scale: cells of 64 device pixels.
  kill "$app"
  wait "$app" 2>/dev/null || true
  : >"$work/app.out"
  QT_SCALE_FACTOR=2 "$program" >"$work/app.out" 2>"$work/app.err" &
  app=$!
  pids+=($app)
  find_game_window
  steady geometry
  choose_largest 16
  read -r cx cy cw ch <<<"$(geometry)"
  read -r _ _ ext_top _ <<<"$(frame_extents)"
  echo "largest at scale 2 \"$(shown_size)\": client $cx,$cy ${cw}x$ch, frame top $((cy - ext_top))"
  (( cy - ext_top >= 100 )) || fail "at scale 2 the frame's top $((cy - ext_top)) lies above the work area"
  kill -0 "$app" || fail "the program ended"
}

export MAZEWEND_PRINT_STATE=1
echo "--- the work area openbox publishes"
check_room
kill "$app"
wait "$app" 2>/dev/null || true

# Without a window manager the panel goes back to the root window, its strut
# with it, and nobody publishes a work area.
kill "$openbox"
wait "$openbox" 2>/dev/null || true
xprop -root -remove _NET_WORKAREA
xprop -root _NET_WORKAREA | grep -q 'not found' || fail "a work area is still published"
echo "--- no work area, only the panel's strut"
check_room
echo "1 passed, 0 failed"
