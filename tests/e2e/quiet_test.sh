#!/usr/bin/env bash
# With no sound device the real program stays quiet on the terminal: after
# it has started, loaded its sound and been steered a little, it has printed
# at most one line of its own, and nothing from the sound libraries.
# Usage: quiet_test.sh path/to/mazewend
set -euo pipefail
app="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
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

(cd "$work" && exec "$app") >"$work/out.log" 2>"$work/err.log" &
app_pid=$!
pids+=("$app_pid")
shown() { xdotool search --onlyvisible --name '^Mazewend$'; }
wait_for shown || fail "no window appeared"
window="$(shown | head -n1)"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1  # the sound system starts after the first paint
for key in Right Down Left Up Right Down; do xdotool key --window "$window" "$key"; sleep 0.1; done
sleep 0.5
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

echo "stderr of the program:"
sed 's/^/  | /' "$work/err.log"
lines="$(grep -c '' "$work/err.log" || true)"
((lines <= 1)) || fail "$lines lines on stderr, at most one expected"
if grep -qi 'alsa\|pulse\|pipewire' "$work/err.log"; then fail "a sound library spoke"; fi
echo "quiet test passed: $lines line(s) on stderr"
