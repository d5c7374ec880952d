#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with openbox: the first window fits an 8 x 5 maze
# exactly, the Size menu refits and recentres it, the size is declared fixed
# (no resize or maximize offered, a dragged border and a resize request change
# nothing, also when the drag is held still before the release), and File,
# Exit ends the program with exit code 0.
# Usage: window_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
# Polls a condition for up to five seconds.
eventually() { for _ in $(seq 50); do eval "$1" && return 0; sleep 0.1; done; return 1; }

start_x 1024x768
# Openbox as it comes, plus a key that turns the window's decorations off.
sed 's|<keyboard>|<keyboard><keybind key="C-A-d"><action name="ToggleDecorations"/></keybind>|' \
  /etc/xdg/openbox/rc.xml >"$work/rc.xml"
start_openbox --config-file "$work/rc.xml"
private_home
export MAZEWEND_PRINT_STATE=1
"$program" >"$work/app.out" 2>"$work/app.err" &
app=$!
pids+=($app)

find_game_window

# xwininfo: absolute client position and size.
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
last_board() { grep '^board ' "$work/app.out" | tail -1; }
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
shot() { import -window root -depth 8 "png:$work/$1"; }
# Counts teal pixels in a rectangle of a screenshot.
teal_in() { convert "$1" -crop "$4x$5+$2+$3" +repage -fill white +opaque '#008080' -fill black -opaque '#008080' -negate -format '%[fx:round(mean*w*h)]' info:; }

steady geometry
read -r cx cy cw ch <<<"$(geometry)"
echo "client $cx,$cy ${cw}x$ch"
[[ "$cw" == 256 ]] || fail "client width $cw, want 256 (8 cells)"
read -r _ bx by bw bh _ mode <<<"$(last_board)"
[[ "$bw x $bh" == "256 x 160" ]] || fail "board ${bw}x$bh, want 256x160"
[[ "$mode" == '"Mouse + keyboard"' ]] || fail "mode panel $mode"
grep -qx 'panel 1: " 8 x  5"' "$work/app.out" || fail "panel 1 never showed the size"
grep -qx 'panel 2: "1"' "$work/app.out" || fail "panel 2 never showed one piece"
(( bx == cx && by > cy )) || fail "board at $bx,$by, client at $cx,$cy"

shot first.png
# Teal only inside the board; the status bar follows right below it and ends
# the client area: no cut-off row, no extra band.
inside="$(teal_in "$work/first.png" "$bx" "$by" 256 160)"
whole="$(teal_in "$work/first.png" "$cx" "$cy" "$cw" "$ch")"
echo "teal pixels: $inside in the board, $whole in the client area"
(( inside > 0 && inside == whole )) || fail "teal outside the board"
bar=$(( cy + ch - by - bh ))
(( bar >= 16 && bar <= 40 )) || fail "status bar $bar pixels high below the board"
[[ "$(pixel "$work/first.png" $((bx + 140)) $((by + bh + bar / 2)))" != 008080 ]] || fail "no status bar below the board"
# The frame's top is where the fitting put it: the work area's centre less half
# of maze and bar, less the bar once more; the frame's height is added below.
read -r ext_left ext_right ext_top ext_bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
frame_top=$(( cy - ext_top ))
want_top=$(( (2 * 384 - 160 - bar - 2 * bar) / 2 ))
(( frame_top >= want_top - 1 && frame_top <= want_top + 1 )) || fail "frame top $frame_top, want about $want_top"

# Alt+S opens the Size menu; Down, Return takes the second size.
frame_centre() { read -r x _ w _ <<<"$(geometry)"; echo "$(( x - ext_left )) $(( w + ext_left + ext_right ))" | awk '{print $1 + $2 / 2}'; }
before_frame="$(frame_centre)"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3
visible_windows() { xdotool search --onlyvisible --class mazewend 2>/dev/null | wc -l; }
closed="$(visible_windows)"
xdotool key alt+s
eventually '(( $(visible_windows) > closed ))' || fail "Alt+S opened no menu"
sleep 0.2
shot menu.png
xdotool key Down Return
eventually "grep -qx 'panel 1: \"10 x  6\"' '$work/app.out'" || fail "the second size was not chosen"
steady geometry
read -r cx cy cw ch <<<"$(geometry)"
read -r _ bx by bw bh _ <<<"$(last_board)"
echo "after choosing 10 x 6: client $cx,$cy ${cw}x$ch, board ${bw}x$bh"
[[ "$cw x $bw x $bh" == "320 x 320 x 192" ]] || fail "not refitted to 10 x 6"
after_frame="$(frame_centre)"
echo "frame centre x: $before_frame before, $after_frame after, work area centre 512"
awk -v a="$after_frame" 'BEGIN{exit !(a >= 511 && a <= 513)}' || fail "not recentred"
shot second.png
bar2=$(( cy + ch - by - bh ))
(( bar2 == bar )) || fail "status bar band $bar2, was $bar"

# The size is declared fixed: min and max alike, and openbox offers neither a
# resize nor a maximize.
hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
echo "$hints" | grep -q "minimum size: $cw by $ch" || fail "no minimum size $cw x $ch: $hints"
echo "$hints" | grep -q "maximum size: $cw by $ch" || fail "no maximum size $cw x $ch: $hints"
actions="$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"
if grep -qE "MAXIMIZE|RESIZE" <<<"$actions"; then fail "openbox offers $actions"; fi

# Waits until the window has kept WxH for a whole second.
holds() {
  local want="$1" same=0
  for _ in $(seq 100); do
    sleep 0.1
    read -r _ _ w h <<<"$(geometry)"
    if [[ "$w x $h" == "$want" ]]; then
      ((++same >= 10)) && return 0
    else
      same=0
    fi
  done
  return 1
}
# Drag the bottom-right corner of the frame outwards: nothing changes.
read -r gx gy gw gh <<<"$(geometry)"
fx=$(( gx - ext_left )); fy=$(( gy - ext_top )); fw=$(( gw + ext_left + ext_right )); fh=$(( gh + ext_top + ext_bottom ))
xdotool mousemove $((fx + fw - 2)) $((fy + fh - 2)) mousedown 1
for step in 1 2 3 4 5 6; do xdotool mousemove $((fx + fw - 2 + step * 15)) $((fy + fh - 2 + step * 10)); sleep 0.05; done
xdotool mouseup 1
holds "$cw x $ch" || { read -r _ _ dw dh <<<"$(geometry)"; fail "the drag changed the size to ${dw}x$dh"; }
echo "after dragging: still ${cw}x$ch"
# The same, but the player holds the corner still for a moment before letting go.
xdotool mousemove $((fx + fw - 2)) $((fy + fh - 2)) mousedown 1
for step in 1 2 3; do xdotool mousemove $((fx + fw - 2 + step * 20)) $((fy + fh - 2 + step * 15)); sleep 0.05; done
sleep 0.6
xdotool mouseup 1
holds "$cw x $ch" || { read -r _ _ dw dh <<<"$(geometry)"; fail "the held drag changed the size to ${dw}x$dh"; }
echo "after a held drag: still ${cw}x$ch"
xdotool windowsize "$window" 600 500
holds "$cw x $ch" || { read -r _ _ dw dh <<<"$(geometry)"; fail "a resize request changed the size to ${dw}x$dh"; }
echo "after a resize request: still ${cw}x$ch"
# A double click on the title bar maximizes in openbox; not this window.
xdotool mousemove $((fx + fw / 2)) $((fy + ext_top / 2)) click --repeat 2 --delay 80 1
holds "$cw x $ch" || { read -r _ _ dw dh <<<"$(geometry)"; fail "a title double click changed the size to ${dw}x$dh"; }
kill -0 "$app" || fail "the program ended"
echo "after a title double click: still ${cw}x$ch"

# The frame changes long after the first one: decorations turned off while
# an arrow key has paused pointer steering, in a place the player chose. The
# window keeps its place and its mode panel, and holds the client area around
# the same maze.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Up
xdotool windowmove "$window" 100 80
steady geometry
read -r px py _ _ <<<"$(geometry)"
xdotool key ctrl+alt+d
eventually "xprop -id $window _NET_FRAME_EXTENTS | grep -q '= 1, 1, 1, 1'" || fail "the decorations did not go"
xdotool windowsize "$window" 600 500
holds "$cw x $ch" || { read -r _ _ dw dh <<<"$(geometry)"; fail "after the frame change the size is ${dw}x$dh"; }
read -r nx ny _ _ <<<"$(geometry)"
read -r _ _ _ _ _ _ mode <<<"$(last_board)"
echo "after the frame change: client at $nx,$ny (was $px,$py), mode panel $mode"
[[ "$nx $ny" == "$px $py" ]] || fail "the window moved from $px,$py to $nx,$ny"
[[ "$mode" == '"Mouse + keyboard"' ]] || fail "the mode panel is $mode"

# File, Exit.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3
closed="$(visible_windows)"
xdotool key alt+f
eventually '(( $(visible_windows) > closed ))' || fail "Alt+F opened no menu"
sleep 0.2
xdotool key x
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "still running after File, Exit"
code=0
wait "$app" || code=$?
[[ "$code" == 0 ]] || fail "exit code $code"
[[ ! -s "$work/app.err" ]] || { echo "stderr:"; cat "$work/app.err"; }
[[ -z "$(find "$HOME" "$XDG_CONFIG_HOME" -name '*.conf')" ]] || fail "settings were written"
echo "1 passed, 0 failed"
