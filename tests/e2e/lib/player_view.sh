# SPDX-License-Identifier: GPL-3.0-or-later
# What a player sees of the game on the desktop that desktops.sh started,
# read the same way on X11 and on Wayland. Source it after desktops.sh.
#   shot NAME            the screen as $shots/NAME.ppm
#   keep_shot NAME AS    that screenshot kept as $shots/AS.png, to look at
#   settle_screen NAME   waits until the screen stops changing, leaves NAME
#   park_pointer         the pointer to the screen's bottom-left corner
#   game_size            "COLS ROWS" of the size shown in the first panel
#   read_game            the game window's rectangles on the screen:
#                        frame fx fy fw fh, client cx cy cw ch, board bx by
#                        (bw, bh are cells x 32); menu and bar are the menu
#                        bar's and the status bar's heights
#   read_dialog TITLE    the dialog's frame dx dy dw dh; 1 when none shows
#   game_key KEY...      keys to the game's window
#   await_exit           waits for the game to end; sets $status
# KEEP_SHOTS=1 keeps the screenshots (with the work folder).

shots="$work/shots"
mkdir -p "$shots"
shots_py=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../shots.py")

shot() { import -window root -depth 8 "ppm:$shots/$1.ppm"; }
keep_shot() { convert "$shots/$1.ppm" "png:$shots/$2.png"; }
changes() { "${shots_py[@]}" diff "$shots/$1.ppm" "$shots/$2.ppm" "${@:3}"; }

# A part of the screen that changes by itself (sway's clock), as
# "x0 y0 x1 y1"; settle_screen looks past it.
restless_part=""

settle_screen() {  # name
  local name="$1"
  shot "$name"
  for _ in $(seq 30); do
    sleep 0.4
    shot "$name-next"
    if [[ -z "$restless_part" ]]; then
      cmp -s "$shots/$name.ppm" "$shots/$name-next.ppm" && return 0
    else
      # shellcheck disable=SC2086
      [[ "$(changes "$name" "$name-next" $restless_part)" == none ]] && return 0
    fi
    mv "$shots/$name-next.ppm" "$shots/$name.ppm"
  done
  fail "the screen never came to rest"
}

park_pointer() { xdotool mousemove 0 $((screen_h - 1)); }

# Moves the pointer to X Y. kwin and mutter on Wayland tell a window only
# that the pointer entered after a jump, so the last step is a real motion.
point_at() {  # x y
  xdotool mousemove $(($1 - 4)) $(($2 - 4))
  sleep 0.3
  xdotool mousemove_relative 2 2
  sleep 0.3
  xdotool mousemove_relative 2 2
}

game_size() {
  grep '^panel 1: ' "$work/app.out" | tail -n1 | sed 's/.*"\(.*\)"/\1/; s/x/ /' | awk '{print $1, $2}'
}
last_line() { grep "^$1 " "$work/app.out" | tail -n1; }
boards() { grep -c '^board ' "$work/app.out" || true; }

# The X11 window the game shows (after start_game), once it is on the screen.
x_game_window() {
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name '^Mazewend$' 2>/dev/null | head -n1 || true)"
    [[ -n "$window" ]] && return 0
    sleep 0.1
  done
  fail "no game window"
}

# X11: a window's frame, from the frame extents the window manager publishes
# or else from the frame window around it (i3 publishes none).
x_frame() {  # window -> x y w h
  local id="$1" x y w h extents
  read -r x y w h <<<"$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')"
  extents="$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)"
  if [[ -n "$extents" ]]; then
    read -r l r t b <<<"$extents"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
    return
  fi
  local top="$id" parent
  while parent="$(xwininfo -id "$top" -tree | awk '/Parent window id/{print $4}')" &&
    [[ "$parent" != "$(xwininfo -root | awk '/Window id/{print $4}')" ]]; do top="$parent"; done
  xwininfo -id "$top" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

x_client() {  # window -> x y w h
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# sway's view of a window: its whole rectangle, title bar included.
sway_frame() {  # title
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
for n in walk(json.load(sys.stdin)):
    if n.get("name") == sys.argv[1] and n.get("pid"):
        r, d = n["rect"], n["deco_rect"]
        print(r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"])
        break
' "$1"
}

# "x y w h" of where two screenshots differ by more than a shade (mutter
# dithers its background anew wherever it repaints), less the pointer parked
# in its corner and any rectangles given as "x0,y0 x1,y1"; 1 when nowhere.
changed_box() {  # before after [rectangle...]
  local masks=(-fill black -draw "rectangle 0,$((screen_h - 40)) 40,$((screen_h - 1))") r box
  for r in "${@:3}"; do masks+=(-draw "rectangle $r"); done
  box="$(convert "$shots/$1.ppm" "$shots/$2.ppm" -compose difference -composite -threshold 6% \
    "${masks[@]}" -format '%@' info:)"
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  ((BASH_REMATCH[1] > 0 && BASH_REMATCH[1] < screen_w * 2)) || return 1
  echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# weston's scene graph: a window's whole surface, frame included.
weston_frame() {  # title
  timeout 5 weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window '$1'" |
    sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p' |
    head -n1 | awk '{print $1, $2, $3 - $1, $4 - $2}'
}

read_game() {
  local size
  size="$(game_size)"
  read -r cols rows <<<"$size"
  bw=$((cols * 32)) bh=$((rows * 32))
  read -r _ qbx qby _ <<<"$(last_line board)"
  read -r _ cw ch _ <<<"$(last_line window)"
  park_pointer
  settle_screen game
  read -r bx by <<<"$("${shots_py[@]}" board "$shots/game.ppm" "$cols" "$rows")"
  [[ -n "$by" ]] || fail "no board of $cols x $rows cells on the screen"
  if [[ "$session" == x11 ]]; then
    read -r cx cy cw ch <<<"$(x_client "$window")"
    read -r fx fy fw fh <<<"$(x_frame "$window")"
  else
    # Qt's origin on Wayland is the client area's corner: the board's place
    # there is the menu bar's height.
    cx=$bx cy=$((by - qby))
    case "$desktop" in
      sway) read -r fx fy fw fh <<<"$(sway_frame Mazewend)" ;;
      weston) read -r fx fy fw fh <<<"$(WAYLAND_DISPLAY="$wayland_socket" weston_frame Mazewend)" ;;
      *) read -r fx fy fw fh <<<"$(changed_box empty game)" ;;
    esac
    [[ -n "${fh:-}" ]] || fail "the game's window is not on the screen"
  fi
  menu=$((by - cy)) bar=$((cy + ch - by - bh))
}

show_game() {
  echo "frame $fx,$fy ${fw}x$fh, client $cx,$cy ${cw}x$ch, board $bx,$by ${bw}x$bh, menu $menu, bar $bar"
}

read_dialog() {  # title
  if [[ "$session" == x11 ]]; then
    local id
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [[ -n "$id" ]] || return 1
    read -r dx dy dw dh <<<"$(x_frame "$id")"
  else
    case "$desktop" in
      sway) read -r dx dy dw dh <<<"$(sway_frame "$1")" ;;
      weston) read -r dx dy dw dh <<<"$(WAYLAND_DISPLAY="$wayland_socket" weston_frame "$1")" ;;
      *)
        # What changed since the game alone, less the game's title bar,
        # which only turned inactive.
        shot "dialog-$1"
        read -r dx dy dw dh <<<"$(changed_box game "dialog-$1" "$fx,$fy $((fx + fw - 1)),$((cy - 1))")"
        ;;
    esac
    [[ -n "${dh:-}" ]] || return 1
  fi
}

focus_game() {
  if [[ "$session" == x11 ]]; then
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    sleep 0.3
  else
    # Only the compositor gives the focus, as to a window the player clicks:
    # a click beside a window (sway) or a remap can take it away, and keys
    # sent meanwhile go nowhere. The title bar is the place that does nothing
    # else on a single click; the pointer then goes back where it was parked.
    if ! game_active; then
      xdotool mousemove $((fx + fw / 2)) $((fy + (cy - fy) / 2)) click 1
      park_pointer
    fi
    wait_for game_active || fail "the game's window never got the keyboard focus"
  fi
}
game_active() { [[ "$(last_line active)" == "active 1" ]]; }

game_key() { focus_game; xdotool key --delay 150 "$@"; }

await_exit() {
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && return 1
  status=0
  wait "$app" || status=$?
}
