#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# File, Settings driven from the keyboard on a real X server with a window
# manager: turn fake stones on and the status bar off, press OK, and check that
# the window refits without the bar, that a new maze shows, that the settings
# file holds the texts, and that a restart keeps the choices.
# Usage: settings_test.sh path/to/mazewend [folder for screenshots]
set -euo pipefail

app="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
shots="${2:-$work/shots}"
mkdir -p "$shots"
fail() {
  echo "FAIL: $*" >&2
  [[ -n "${DISPLAY:-}" ]] && import -window root -depth 8 "png:$shots/failure.png" 2>/dev/null || true
  exit 1
}

start_x 1280x1024
private_home
start_openbox

# Client size of a window, "width height", as the X server has it.
client_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

app_pid=""
start_app() {
  "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  wait_for window_shown Mazewend || fail "the main window did not show"
  main="$(visible_window Mazewend)"
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  sleep 0.5  # let openbox finish framing and the first fit settle
}

stop_app() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+f
  sleep 0.2
  xdotool key x
  for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$app_pid" 2>/dev/null || fail "File, Exit did not end the program"
}

open_dialog() {  # menu letter, item letter, caption
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers "alt+$1"
  sleep 0.2
  xdotool key "$2"
  wait_for window_shown "$3" || fail "the $3 dialog did not open"
  dialog="$(visible_window "$3")"
  sleep 0.4
}

no_window() { [[ -z "$(visible_window "$1")" ]]; }

# The whole screen, and where the main window's client area is on it.
screen_shot() {  # name
  import -window root -depth 8 "png:$work/$1.png"
  client_origin "$main" >"$work/$1.origin"
}

# The top of the client area (menu bar and maze) from a screen shot.
client_top() {  # name, width, height, output
  local x y
  read -r x y <"$work/$1.origin"
  convert "$work/$1.png" -crop "${2}x$3+$x+$y" +repage "png:$4"
}

# --- First run: empty settings, status bar shown, 8 x 5.
start_app
read -r first_w first_h < <(client_size "$main")
import -window root -depth 8 "png:$shots/1-first-start.png"

# A larger maze makes a repeated layout practically impossible, so a new
# maze is told from the old one by its pixels. Size, the fourth entry.
xdotool key --clearmodifiers alt+s
sleep 0.2
xdotool key Down Down Down Return
# Waited for, not slept on: a busy machine may hold the game up for a while.
grown() {
  read -r big_w big_h < <(client_size "$main")
  ((big_w > first_w && big_h > first_h))
}
wait_for grown || fail "choosing a larger size did not grow the window"
sleep 0.5  # the new size's own fitting settles
read -r big_w big_h < <(client_size "$main")

open_dialog f s Settings
import -window root -depth 8 "png:$shots/2-settings-open.png"
# The focus starts on "multiple pieces of cheese"; Tab reaches "fake stones",
# then the steering group (one stop), then "show status bar".
xdotool key Tab space Tab Tab space
sleep 0.2
import -window root -depth 8 "png:$shots/3-settings-changed.png"
screen_shot before
xdotool key alt+o  # the access key of "&OK"
wait_for no_window Settings || fail "OK did not close the dialog"
shrunk() {
  read -r _ after_h < <(client_size "$main")
  ((after_h < big_h))
}
wait_for shrunk || fail "the window did not shrink after OK"
sleep 0.5  # the new maze painted
screen_shot after
cp "$work/after.png" "$shots/4-after-ok.png"

read -r after_w after_h < <(client_size "$main")
((after_w == big_w)) || fail "OK changed the width ($big_w -> $after_w): not the same size"
bar=$((big_h - after_h))
((bar >= 10 && bar <= 60)) || fail "the window did not shrink by a status bar's height ($big_h -> $after_h)"
client_top before "$after_w" "$after_h" "$work/board-before.png"
client_top after "$after_w" "$after_h" "$work/board-after.png"
# compare prints the count of differing pixels, large ones in exponent form.
changed="$(compare -metric AE "$work/board-before.png" "$work/board-after.png" null: 2>&1 | awk '{print int($1)}' || true)"
((changed > 500)) || fail "no new maze after OK (${changed:-no} pixels changed)"

conf="$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"
[[ -f "$conf" ]] || fail "no settings file at $conf"
for line in "[Settings]" "MultiCheese=False" "FakeStones=True" "Navigation=2" "StatusBar=False"; do
  grep -qxF "$line" "$conf" || fail "settings file lacks '$line': $(cat "$conf")"
done

open_dialog h a About
import -window root -depth 8 "png:$shots/5-about.png"
xdotool key Escape
wait_for no_window About || fail "Escape did not close the About box"

stop_app

# --- Restart: the choices come back from the settings file.
start_app
read -r again_w again_h < <(client_size "$main")
((again_w == first_w)) || fail "the restart did not begin at the first size"
((first_h - again_h == bar)) || fail "the restart shows the status bar again ($first_h -> $again_h, bar $bar)"
open_dialog f s Settings
import -window root -depth 8 "png:$shots/6-settings-after-restart.png"
xdotool key alt+c  # the access key of "&Cancel"
wait_for no_window Settings || fail "Alt+C did not close the Settings dialog"
stop_app

echo "1 passed, 0 failed"
