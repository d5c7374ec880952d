# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of what a player sees, the same on every desktop. Source it after
# player_view.sh. play_checks runs them in order on the started game:
#   first_size       the window around the 8 x 5 maze: client = cells x 32 +
#                    menu bar + status bar, the frame around it, all painted
#   drag             a corner dragged outwards and held before the release
#   resize_request   a resize asked for by another program
#   maximize         a double click on the title bar (a full screen toggle
#                    where the desktop tiles), and a maximize request
#   pointer_steering the mouse runs toward the pointer
#   dialogs          Settings and About wholly on the screen, and over the
#                    window where the desktop heeds a dialog's parent
#   steering_panel   after an arrow key and a new size, "Mouse + keyboard"
#   largest_size     the last size: the whole window in the work area
#   file_exit        File, Exit ends the game with status 0
# The first three keep the game running at the same size. Each check runs on
# its own, so one failure does not hide the others.

check_first_size() {
  read_game
  show_game
  [[ "$(game_size)" == "8 5" ]] || fail "the first size is $(game_size), not 8 x 5"
  # The board where the game says it is, filling the client area's width,
  # below the menu bar and above the status bar.
  ((cw == bw)) || fail "client ${cw} wide around a board of $bw"
  ((menu >= 15 && menu <= 45)) || fail "menu bar $menu px high"
  ((bar >= 15 && bar <= 45)) || fail "status bar $bar px high"
  if [[ "$session" == x11 ]]; then
    [[ "$qbx $qby" == "$bx $by" ]] || fail "the board shows at $bx,$by, the game put it at $qbx,$qby"
  fi
  ((fx <= cx && fy < cy && fx + fw >= cx + cw && fy + fh >= cy + ch)) || fail "the frame is not around the client area"
  on_screen "$fx" "$fy" "$fw" "$fh" || fail "the window is not wholly on the screen"
  # Painted: teal only on the board, and the status bar below it.
  local teal
  teal="$(teal_outside "$shots/game.ppm" "$bx" "$by" "$bw" "$bh")"
  ((teal == 0)) || fail "$teal teal pixels outside the board"
  keep_shot game first-size
}

on_screen() { (($1 >= 0 && $2 >= 0 && $1 + $3 <= screen_w && $2 + $4 <= screen_h)); }

# Teal pixels on the screen less those on the board.
teal_outside() {  # shot x y w h
  convert "$1" -fill black -draw "rectangle $2,$3 $(($2 + $4 - 1)),$(($3 + $5 - 1))" \
    -fill white +opaque '#008080' -fill black -opaque '#008080' -negate -format '%[fx:round(mean*w*h)]' info:
}

# The game is alive and its window has the size it had, in no maximized or
# full-screen state; the frame where it was, since nothing asked to move it.
same_window() {  # what happened
  local before="$fx $fy $fw $fh $cw $ch" state
  read_game
  show_game
  [[ "$fx $fy $fw $fh $cw $ch" == "$before" ]] ||
    fail "after $1 the frame is $fx,$fy ${fw}x$fh and the client ${cw}x$ch; it was $before"
  state="$(window_state)"
  [[ -z "$state" ]] || fail "after $1 the window is $state"
  # A compositor that takes the answer for a protocol error ends the
  # connection a moment later.
  sleep 1
  kill -0 "$app" 2>/dev/null || fail "the game ended after $1"
}

# "maximized" or "full screen" where the desktop says so.
window_state() {
  if [[ "$session" == x11 ]]; then
    { xprop -id "$window" _NET_WM_STATE | grep -o 'MAXIMIZED\|FULLSCREEN' || true; } | sort -u | tr '\n' ' '
  elif [[ "$desktop" == sway ]]; then
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    yield n
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from walk(c)
if any(n.get("name") == "Mazewend" and n.get("fullscreen_mode") for n in walk(json.load(sys.stdin))):
    print("full screen")'
  fi
}

check_drag() {
  read_game
  # The corner's handle: inside a frame of a few pixels, else just outside
  # the window, where the desktop keeps an invisible border to grab.
  local x=$((fx + fw - 2)) y=$((fy + fh - 2))
  if ((fx + fw - cx - cw < 3)); then x=$((fx + fw + 2)) y=$((fy + fh + 2)); fi
  xdotool mousemove "$x" "$y" mousedown 1
  for step in 1 2 3 4 5; do xdotool mousemove $((x + step * 20)) $((y + step * 15)); sleep 0.05; done
  sleep 0.6
  xdotool mouseup 1
  sleep 1.5
  # The desktop may take the drag for a move: the size is what must hold.
  kill -0 "$app" 2>/dev/null || fail "the game ended after a corner drag"
  local before="$fw $fh $cw $ch"
  read_game
  show_game
  [[ "$fw $fh $cw $ch" == "$before" ]] || fail "after a corner drag the frame is ${fw}x$fh and the client ${cw}x$ch; it was $before"
}

check_resize_request() {
  read_game
  case "$desktop" in
    weston | mutter_wayland | kwin_wayland)
      echo "no other program can ask $desktop to resize a window"
      return 0
      ;;
    sway) swaymsg '[title="^Mazewend$"] resize set 600 500' >/dev/null ;;
    *) xdotool windowsize "$window" 600 500 ;;
  esac
  sleep 1.5
  same_window "a resize request"
}

check_maximize() {
  read_game
  case "$desktop" in
    i3 | sway)
      game_key super+f
      sleep 1.5
      same_window "a full screen toggle"
      ;;
    weston | mutter_wayland)
      # Qt draws the frame there: its maximize button is the second from the
      # right, 18 pixels wide, 8 from the edge and 5 from the close button.
      xdotool mousemove $((fx + fw - 40)) $((fy + (cy - fy) / 2)) click 1
      sleep 1.5
      same_window "a click on the maximize button"
      ;;
    *)
      xdotool mousemove $((fx + fw / 2)) $((fy + (cy - fy) / 2)) click --repeat 2 --delay 80 1
      sleep 1.5
      same_window "a double click on the title bar"
      if [[ "$session" == x11 ]]; then
        wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
        sleep 1.5
        same_window "a maximize request"
      fi
      ;;
  esac
}

# The mouse's cell and its straight ways, read off the settled screen.
read_mouse() {
  read_game
  "${shots_py[@]}" runs "$shots/game.ppm" "$bx" "$by" "$cols" "$rows" >"$work/runs" || fail "no mouse on the board"
  read -r _ mouse_c mouse_r <<<"$(head -n1 "$work/runs")"
}

check_pointer_steering() {
  read_mouse
  # The longest open way from the mouse; the pointer goes three cells along
  # it (or to its end), in the middle of the cell.
  local way length dc=0 dr=0 steps x0 y0 x1 y1
  read -r way length <<<"$(tail -n +2 "$work/runs" | sort -k2,2nr | head -n1)"
  ((length >= 1)) || fail "the mouse is walled in"
  case "$way" in Right) dc=1 ;; Left) dc=-1 ;; Down) dr=1 ;; Up) dr=-1 ;; esac
  steps=$((length < 3 ? length : 3))
  read -r x0 y0 <<<"$("${shots_py[@]}" mouse "$shots/game.ppm" "$bx" "$by" "$cols" "$rows")"
  echo "mouse in cell $mouse_c,$mouse_r; pointer $steps cells $way"
  focus_game
  point_at $((bx + (mouse_c + dc * steps) * 32 + 16)) $((by + (mouse_r + dr * steps) * 32 + 16))
  # A hand on the mouse is never quite still.
  for _ in $(seq 5); do
    sleep 0.2
    xdotool mousemove_relative -- 1 0
    sleep 0.2
    xdotool mousemove_relative -- -1 0
  done
  # A still screen before the game has taken its first step (a busy machine)
  # is no stop: wait for the mouse to have left its place first.
  local moved
  for _ in $(seq 25); do
    shot steered
    moved="$("${shots_py[@]}" mouse "$shots/steered.ppm" "$bx" "$by" "$cols" "$rows" 2>/dev/null || true)"
    [[ -n "$moved" && "$moved" != "$x0 $y0" ]] && break
    sleep 0.2
  done
  # read_mouse parks the pointer first; read the screen where it points.
  settle_screen steered
  # A Wayland compositor draws the pointer into its output, over the mouse's
  # leading edge, which would skew where the picture is read to be. There the
  # game sees no pointer once it has left the window, so the mouse stays put.
  if [[ "$session" != x11 ]]; then
    park_pointer
    settle_screen steered
  fi
  read -r x1 y1 <<<"$("${shots_py[@]}" mouse "$shots/steered.ppm" "$bx" "$by" "$cols" "$rows")" ||
    fail "no mouse on the board"
  # Its leading edge stops at the pointer: the picture's middle half a cell
  # short of it, so a way of one cell is half a cell's run.
  local run=$(((x1 - x0) * dc + (y1 - y0) * dr))
  echo "the mouse ran $run px toward the pointer"
  ((run >= 32 * steps - 24)) || fail "the mouse did not run to the pointer"
}

# Opens a dialog with the keys, checks where it shows, and closes it (also
# when it is misplaced, so that the next checks find the game).
check_dialog() {  # title menu-key item-key
  local title="$1" wrong=""
  open_menu "$2"
  xdotool key "$3"
  wait_for read_dialog "$title" || fail "$title did not show"
  sleep 0.5
  read_dialog "$title" || fail "$title went away"
  echo "$title: $dx,$dy ${dw}x$dh"
  shot "dialog-$title"
  keep_shot "dialog-$title" "dialog-$title"
  on_screen "$dx" "$dy" "$dw" "$dh" || wrong="$title is not wholly on the screen"
  local mx=$((fx + fw / 2)) my=$((fy + fh / 2))
  if honours_parent; then
    { ((dx >= fx && dy >= fy && dx + dw <= fx + fw && dy + dh <= fy + fh)) ||
      ((dx <= mx && mx < dx + dw && dy <= my && my < dy + dh)); } || wrong="$title is not over the window"
  fi
  if [[ "$desktop" == weston || "$desktop" == mutter_wayland ]]; then
    # Qt draws the dialog's title bar there too, with a maximize button on it
    # (second from the right, in the middle of the 30-pixel bar).
    local before="$dx $dy $dw $dh"
    xdotool mousemove $((dx + dw - 40)) $((dy + 15)) click 1
    sleep 1.5
    park_pointer
    read_dialog "$title" || fail "$title went away after a click on its maximize button"
    [[ "$dx $dy $dw $dh" == "$before" ]] ||
      wrong="after a click on its maximize button $title is at $dx,$dy ${dw}x$dh; it was at $before"
    kill -0 "$app" 2>/dev/null || fail "the game ended after a click on the maximize button of $title"
  fi
  xdotool key Escape
  sleep 1
  settle_screen closed
  if [[ "$(changes game closed)" != none ]] && read_dialog "$title"; then fail "$title did not close"; fi
  [[ -z "$wrong" ]] || fail "$wrong"
}

# Whether the desktop places a dialog over the window it belongs to. weston
# places every new window anywhere on the output where it fits, parent or not.
honours_parent() { [[ "$desktop" != weston ]]; }

check_dialogs() {
  read_game
  check_dialog Settings alt+f s
  check_dialog About alt+h a
}

# Waits until no piece is being eaten (a win pauses the game, and keys
# pressed then are lost) and the screen is still.
game_idle() {
  eating() { grep '^panel 2: ' "$work/app.out" | tail -n1 | grep -q '"0"'; }
  for _ in $(seq 50); do eating || break; sleep 0.1; done
  sleep 0.3
  settle_screen idle
}

# Opens a menu with its key and waits until it shows: on X11 as a window of
# the game's more, on Wayland (where the game's mouse keeps still while the
# pointer is away) as a change on the screen.
open_menu() {  # key
  game_idle
  local windows
  windows="$(game_windows)"
  game_key "$1"
  for _ in $(seq 25); do
    sleep 0.2
    if [[ "$session" == x11 ]]; then
      (($(game_windows) > windows)) && { sleep 0.3; return 0; }
      continue
    fi
    shot menu
    if [[ -z "$restless_part" ]]; then
      cmp -s "$shots/idle.ppm" "$shots/menu.ppm" || return 0
    else
      # shellcheck disable=SC2086
      [[ "$(changes idle menu $restless_part)" == none ]] || return 0
    fi
  done
  fail "$1 opened no menu"
}
game_windows() { xdotool search --onlyvisible --class mazewend 2>/dev/null | wc -l || true; }

check_steering_panel() {
  read_game
  game_key Up
  # Should the key have taken the mouse to the cheese, the next maze is laid
  # out after the pauses of eating and winning, which lose any key.
  sleep 2.5
  open_menu alt+s
  xdotool key Down Return
  wait_for grep -qx 'panel 1: "10 x  6"' "$work/app.out" || fail "the second size was not taken"
  sleep 1
  local mode
  read -r _ _ _ _ _ _ mode <<<"$(last_line board)"
  echo "mode panel $mode"
  [[ "$mode" == '"Mouse + keyboard"' ]] || fail "the mode panel reads $mode"
}

# The area windows may take: the screen less the bars the desktop keeps.
work_area() {
  local focused_rect='import json, sys; r = [w for w in json.load(sys.stdin) if w["focused"]][0]["rect"]; print(r["x"], r["y"], r["width"], r["height"])'
  case "$desktop" in
    i3) i3-msg -t get_workspaces | python3 -c "$focused_rect" ;;
    sway) swaymsg -t get_workspaces | python3 -c "$focused_rect" ;;
    *)
      if [[ "$session" == x11 ]] && xprop -root _NET_WORKAREA | grep -q =; then
        xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'
      else
        echo 0 0 "$screen_w" "$screen_h"
      fi
      ;;
  esac
}

check_largest_size() {
  read_game
  local first
  first="$(game_size)"
  # Up from the first entry wraps round to the last.
  open_menu alt+s
  xdotool key Home Up Return
  # The size asked afresh at every try: under load the keys take a while.
  size_other_than() { [[ "$(game_size)" != "$1" ]]; }
  wait_for size_other_than "$first" || fail "no other size was taken"
  sleep 2
  read_game
  show_game
  echo "largest size $(game_size)"
  keep_shot game largest-size
  local ax ay aw ah
  read -r ax ay aw ah <<<"$(work_area)"
  echo "work area $ax,$ay ${aw}x$ah"
  # The title bar on the screen and clear of the desktop's bars (a border of
  # a few pixels above it aside), the whole board too. The last size is the nearest whole number of cells, so the
  # frame's sides and bottom may reach up to half a cell further.
  ((fy >= ay - 3)) || fail "the title bar is off the work area"
  ((bx >= ax && by >= ay && bx + bw <= ax + aw && by + bh <= ay + ah)) || fail "the board runs off the work area"
  ((fx >= ax - 16 && fx + fw <= ax + aw + 16 && fy + fh <= ay + ah + 16)) ||
    fail "the window reaches more than half a cell beyond the work area"
  ((cw == bw)) || fail "client ${cw} wide around a board of $bw"
  ((bar >= 15 && bar <= 45)) || fail "status bar $bar px high"
}

# After a failed check, the window out of a maximized or full-screen state
# where the desktop tells it, so that the next checks start from a window.
restore_window() {
  kill -0 "$app" 2>/dev/null || return 0
  local state
  state="$(window_state)"
  case "$state" in
    *full*) if [[ "$desktop" == i3 || "$desktop" == sway ]]; then game_key super+f; fi ;;&
    *FULLSCREEN*) wmctrl -i -r "$window" -b remove,fullscreen ;;
    *MAXIMIZED*) wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz ;;
  esac
  # Any dialog left open goes too.
  xdotool key Escape
  sleep 1
}

# Runs in the test's own shell, which alone can wait for the game.
check_file_exit() {
  open_menu alt+f
  xdotool key x
  await_exit || { echo "still running after File, Exit"; return 1; }
  ((status == 0)) || { echo "File, Exit ended the game with status $status"; return 1; }
}

# The game on the desktop started: the empty desktop first (to tell the
# windows from it), then the game, then the checks.
play_game() {  # program
  if [[ "$desktop" == mutter_wayland ]]; then
    # mutter passes on motion from XTEST only after a first button press.
    xdotool mousemove $((screen_w - 10)) $((screen_h - 10)) click 1
  fi
  # The bars of the tiling desktops show a clock.
  if [[ "$desktop" == i3 || "$desktop" == sway ]]; then
    local ax ay aw ah
    read -r ax ay aw ah <<<"$(work_area)"
    if ((ay > 0)); then restless_part="0 0 $((screen_w - 1)) $((ay - 1))"; fi
    if ((ay + ah < screen_h)); then restless_part="0 $((ay + ah)) $((screen_w - 1)) $((screen_h - 1))"; fi
  fi
  park_pointer
  sleep 0.5
  settle_screen empty
  start_game "$1"
  if [[ "$session" == x11 ]]; then x_game_window; fi
  wait_for grep -q '^window ' "$work/app.out" || fail "the game printed no window: $(head -3 "$work/app.err")"
  sleep 1
  play_checks
}

# Runs the checks ($DESKTOP_CHECKS, when set, names the few to run); those
# named in $expected_failures may fail (not yet fixed) and must then fail,
# so that the list is kept up to date.
all_checks="first_size drag resize_request maximize pointer_steering dialogs steering_panel largest_size file_exit"
play_checks() {
  local check failed=0 result
  for check in ${DESKTOP_CHECKS:-$all_checks}; do
    echo "--- $check (at ${SECONDS} s)"
    if [[ "$check" == file_exit ]]; then
      if kill -0 "$app" 2>/dev/null && check_file_exit; then result=pass; else result=fail; fi
    elif ("check_$check"); then
      result=pass
    else
      result=fail
    fi
    if [[ " ${expected_failures:-} " == *" $check "* ]]; then
      if [[ "$result" == pass ]]; then
        echo "check $check on $desktop: passed, but it is listed as failing"
        failed=1
      else
        echo "check $check on $desktop: failed, as expected for now"
      fi
    else
      echo "check $check on $desktop: $result"
      [[ "$result" == pass ]] || failed=1
    fi
    [[ "$result" == pass ]] || restore_window
  done
  return "$failed"
}
