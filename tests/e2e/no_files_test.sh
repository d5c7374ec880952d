#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game writes no file of its own unless asked to: started with an empty
# home folder, the default config, cache and data folders (all inside it) and
# the home folder as its working folder, a new game from the Size menu and
# File, Exit leave that home folder as empty as it was. Only pressing OK in
# File, Settings writes a file (the settings test covers that).
# Usage: no_files_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"

start_x 1024x768
start_openbox
private_home
start_session_bus
# The defaults, ~/.config, ~/.cache and ~/.local/share, all lie inside HOME.
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
[[ -z "$(find "$HOME" -mindepth 1 -print -quit)" ]] || fail "the home folder is not empty to begin with"

(cd "$HOME" && exec "$program" >"$work/app.out" 2>"$work/app.err") &
app=$!
pids+=("$app")

find_game_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 0.5  # let openbox frame the window and the first fit settle

client_size() { xwininfo -id "$window" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'; }
read -r small_w small_h < <(client_size)

# A new game: the Size menu's second entry, a larger maze, so the window grows.
xdotool key --clearmodifiers alt+s
sleep 0.3
xdotool key Down Return
grown() { read -r w h < <(client_size) && ((w > small_w && h > small_h)); }
wait_for grown || fail "choosing a larger size did not start a new game (the window stayed $small_w x $small_h)"
sleep 0.5

# File, Exit from the keyboard.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_for ended || fail "File, Exit did not end the program"
status=0
wait "$app" || status=$?
((status == 0)) || fail "File, Exit ended the program with status $status"

left="$(cd "$HOME" && find . -mindepth 1 \( -type f -o -type l -o -type d -empty \) | sort)"
if [[ -n "$left" ]]; then
  echo "left in the home folder:" >&2
  while IFS= read -r path; do
    echo "  ${path#./} ($(stat -c '%s bytes' "$HOME/$path" 2>/dev/null || echo '?'))" >&2
  done <<<"$left"
  fail "the game wrote files nobody asked for"
fi
echo "PASS"
