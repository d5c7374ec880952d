#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no sound device the real program stays quiet on the terminal: after
# it has started, loaded its sound and the mouse has eaten a piece of cheese
# (which opens the sound device, where ALSA and SDL would speak), it has
# printed at most one line of its own, and nothing from the sound libraries.
# The way to the cheese is read off a screenshot of the board, whose place the
# program prints when MAZEWEND_PRINT_STATE is set; panel 2 counting down to 0
# and a new game laid out show that the piece was eaten.
# Usage: quiet_test.sh path/to/mazewend
set -euo pipefail
app="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib/x_session.sh"
private_home
start_x 1024x768
start_openbox

# No sound device of any kind, as on a machine without a sound card, even
# where this test runs on one: no sound server, ALSA without a default device.
unset SDL_AUDIODRIVER
export PULSE_SERVER="unix:$work/no-pulse" PIPEWIRE_REMOTE="$work/no-pipewire"
: >"$work/empty-alsa.conf"
export ALSA_CONFIG_PATH="$work/empty-alsa.conf"
mkdir -p "$XDG_CONFIG_HOME/Mazewend"
printf '[Settings]\nNavigation=0\n' >"$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"

(cd "$work" && MAZEWEND_PRINT_STATE=1 exec "$app") >"$work/out.log" 2>"$work/err.log" &
app_pid=$!
pids+=("$app_pid")
find_game_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true

# The board's place on the screen: the last "board X Y W H" line, once it no
# longer changes (the window manager frames and places the window first).
board_line() { grep '^board ' "$work/out.log" | tail -n1; }
wait_for board_line
steady board_line
read -r _ bx by bw bh _ <<<"$(board_line)"
((bw == 256 && bh == 160)) || fail "expected the 8 x 5 board of 256 x 160 pixels, got $bw x $bh"
echo "board at $bx,$by"

# panel 2 is the count of pieces left; every new game sets it again.
panel2() { grep -c '^panel 2: ' "$work/out.log" || true; }
eaten() { grep -q '^panel 2: "0"$' "$work/out.log"; }
new_game_after() { (($(panel2) >= $1 + 2)); }
for attempt in 1 2 3; do
  shot="$work/board-$attempt"
  import -window root -depth 8 "png:$shot.png"
  convert "$shot.png" -depth 8 "ppm:$shot.ppm"
  route="$(/usr/bin/python3 "$here/shots.py" route "$shot.ppm" "$bx" "$by" 8 5)" ||
    fail "no way to the cheese on the board (see $shot.png with KEEP_SHOTS=1)"
  echo "attempt $attempt, the way to the cheese:" $route
  before="$(panel2)"
  press_way --window "$window" <<<"$route"
  # Eating pauses 0.8 s, the new game follows 1.2 s later.
  for _ in $(seq 100); do
    eaten && new_game_after "$before" && break
    sleep 0.1
  done
  eaten && new_game_after "$before" && break
  echo "attempt $attempt: no piece eaten yet"
done
eaten || fail "the mouse never ate the cheese"
new_game_after "$before" || fail "panel 2 counted down, but no new game followed"
echo "the mouse ate the cheese: panel 2 went to 0 and a new game began"
sleep 1  # the sound device closes a quarter of a second after the chew
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

echo "stderr of the program:"
sed 's/^/  | /' "$work/err.log"
lines="$(grep -c '' "$work/err.log" || true)"
((lines <= 1)) || fail "$lines lines on stderr, at most one expected"
if grep -qi 'alsa\|pulse\|pipewire\|sdl' "$work/err.log"; then fail "a sound library spoke"; fi
# On stdout, nothing but the state lines asked for.
if grep -v '^board \|^window \|^panel [0-9]: \|^active [01]$' "$work/out.log" | sed 's/^/  | /' | grep .; then
  fail "the program printed more than its state on stdout"
fi
echo "quiet test passed: $lines line(s) on stderr"
