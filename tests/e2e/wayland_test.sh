#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland session, under a headless weston: it starts on
# Qt's native Wayland plugin (no X server anywhere) with the desktop entry as
# its app id, weston places the window,
# Qt draws its own frame around it, the client area is exactly as wide as the
# 8 x 5 board, the screenshot shows the board with the mouse and the cheese, and
# SIGTERM ends the program with status 0 and nothing on standard error.
# Usage: wayland_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
private_home
start_headless_wayland 1280 800

MAZEWEND_PRINT_STATE=1 "$program" >"$work/app.out" 2>"$work/app.err" &
app=$!
pids+=($app)

# weston's scene graph: the window's whole surface (Qt's frame included) and
# its opaque part, which Qt sets to the client area.
scene() { timeout 5 weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window 'Mazewend'" || true; }
window_geometry() {
  scene | sed -n 's/.*position: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p;
                 s/.*opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' | tr '\n' ' '
}
# Both rectangles, once the first frame has been shown.
mapped() { [[ "$(window_geometry | wc -w)" == 8 ]]; }
wait_for mapped || fail "no Mazewend window in weston's scene: $(head -5 "$work/app.err")"
last="" now=""
for _ in $(seq 40); do
  sleep 0.25
  now="$(window_geometry)"
  [[ "$(wc -w <<<"$now")" == 8 && "$now" == "$last" ]] && break
  last="$now"
done
read -r fx0 fy0 fx1 fy1 cx0 cy0 cx1 cy1 <<<"$now"
[[ -n "${cy1:-}" ]] || fail "could not read the window from the scene graph: '$now'"
echo "window $fx0,$fy0 -> $fx1,$fy1; client area $cx0,$cy0 -> $cx1,$cy1"
# The app id names the desktop entry, so docks show the launcher's icon.
scene | grep -q "top-level window 'Mazewend' of org.example.mazewend," || fail "app id not the desktop entry's: $(scene | head -1)"

grep -q 'libqwayland' "/proc/$app/maps" || fail "Qt's Wayland plugin is not loaded"
if grep -q 'libqxcb' "/proc/$app/maps"; then fail "the X11 plugin is loaded"; fi

read -r _ bx by bw bh _ <<<"$(grep '^board ' "$work/app.out" | tail -1)"
[[ "$bw x $bh" == "256 x 160" ]] || fail "board ${bw}x$bh, want 256x160 (8 x 5 cells of 32 px)"
# The print shows the board in Qt's coordinates, whose origin on Wayland is the
# client area's top-left: the board starts at its left edge, below the menu bar.
(( bx == 0 && by >= 10 && by <= 40 )) || fail "board at $bx,$by in the client area"
(( cx1 - cx0 == 256 )) || fail "client area $((cx1 - cx0)) wide, want exactly the board's 256"
bar=$(( cy1 - cy0 - by - bh ))
(( bar >= 16 && bar <= 40 )) || fail "status bar $bar px high below the board"
# Qt's own frame: thin sides, a title bar on top, all on the screen.
(( cx0 - fx0 >= 1 && cx0 - fx0 <= 10 && fx1 - cx1 == cx0 - fx0 )) || fail "frame sides $((cx0 - fx0)), $((fx1 - cx1))"
(( cy0 - fy0 >= 15 && cy0 - fy0 <= 60 )) || fail "title bar $((cy0 - fy0)) px"
(( fx0 >= 0 && fy0 >= 0 && fx1 <= 1280 && fy1 <= 800 )) || fail "window not wholly on the screen"

(cd "$work" && weston-screenshooter >/dev/null 2>&1) || fail "weston-screenshooter failed"
shot="$(ls "$work"/wayland-screenshot-*.png | head -1)"
[[ "$(identify -format '%wx%h' "$shot")" == 1280x800 ]] || fail "screenshot is not 1280x800"
# Pixels of one colour in a rectangle (x y w h) of the screenshot. weston's
# pixman read-back comes out one step darker (#808080 reads #7F7F7F), hence
# the fuzz.
count() { convert "$shot" -crop "$3x$4+$1+$2" +repage -fuzz 1% -fill white +opaque "$5" -fill black -opaque "$5" -negate \
  -format '%[fx:round(mean*w*h)]' info:; }
left=$cx0 top=$(( cy0 + by ))
board_teal="$(count "$left" "$top" 256 160 '#008080')"
all_teal="$(count 0 0 1280 800 '#008080')"
echo "teal: $board_teal in the board, $all_teal on the screen"
(( board_teal > 2000 && board_teal == all_teal )) || fail "teal passages not exactly inside the board"
cheese="$(count "$left" "$top" 256 160 '#FFFF00')"
(( cheese > 20 )) || fail "no cheese on the board ($cheese yellow pixels)"
mouse=0
for grey in '#A0A0A0' '#E0E0E0' '#606060' '#404040'; do mouse=$(( mouse + $(count "$left" "$top" 256 160 "$grey") )); done
(( mouse > 40 )) || fail "no mouse on the board ($mouse pixels of its greys)"
if [[ -n "${KEEP_SHOTS:-}" ]]; then cp "$shot" "$work/wayland.png"; fi

kill -TERM "$app"
status=0
wait "$app" || status=$?
(( status == 0 )) || fail "SIGTERM ended the program with status $status"
[[ ! -s "$work/app.err" ]] || fail "the program wrote to standard error: $(head -5 "$work/app.err")"
[[ -z "$(window_geometry)" ]] || fail "the window is still in weston's scene"
echo "wayland test passed"
