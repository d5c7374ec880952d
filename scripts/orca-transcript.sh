#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says while the game is played: the real program and Orca, both
# headless under a private Xvfb with a session bus and accessibility bus of
# their own, speech going to a text file through speech-dispatcher's generic
# module (no sound device needed). The scenario: the start, a bump into
# stone, three moves, then the way to the cheese (the bite, the win and the
# new maze). The way is read off a screenshot, so the script works the same
# for a program that tells a screen reader nothing. Not part of the test
# suite: it needs orca and speech-dispatcher, which the suite does not.
# Usage: scripts/orca-transcript.sh path/to/mazewend OUTPUT_FOLDER
# Writes OUTPUT_FOLDER/transcript.txt (what Orca said, by phase, from the
# SPEECH OUTPUT lines of its debug file) and keeps the debug file, the text
# speech-dispatcher was given (spoken.txt) and the program's output beside it.
set -euo pipefail
app="$(realpath "$1")"
out="$(mkdir -p "$2" && realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/tests/e2e/lib/x_session.sh"
command -v orca >/dev/null || fail "orca is not installed"

private_home
start_x 1280x1024
start_openbox
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
wait_for test -s "$work/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true

# Speech as text: every line speech-dispatcher is asked to say. Its modules
# open a sound device before they speak, so a sound server on a null sink
# stands in for one.
mkdir -p "$work/pa/run" && chmod 700 "$work/pa/run"
XDG_RUNTIME_DIR="$work/pa/run" HOME="$work/pa" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix >/dev/null 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$work/pa/run/pulse/native"
wait_for test -S "$work/pa/run/pulse/native" || fail "PulseAudio did not start"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "writer" "sd_generic" "writer.conf"
DefaultModule writer
AudioOutputMethod "pulse"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/writer.conf" <<CONF
GenericExecuteSynth "echo \\'\$DATA\\' >> $out/spoken.txt"
AddVoice "en" "MALE1" "default"
CONF
orca --replace --debug-file="$out/orca.log" >/dev/null 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
sleep 3

phases="$out/phases.txt"
: >"$phases"
phase() { echo "$(date +%H:%M:%S.%N) $1" >>"$phases"; }
mkdir -p "$XDG_CONFIG_HOME/Mazewend"
printf '[Settings]\nNavigation=0\nMultiCheese=0\nFakeStones=0\n' >"$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"
phase start
(cd "$work" && QT_ACCESSIBILITY=1 MAZEWEND_PRINT_STATE=1 exec "$app") >"$out/app.log" 2>&1 &
pids+=($!)
shown() { xdotool search --onlyvisible --name '^Mazewend$'; }
wait_for shown || fail "no window appeared"
window="$(shown | head -n1)"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true

sleep 3
read -r _ bx by _ _ _ <<<"$(grep '^board ' "$out/app.log" | tail -n1)"
board() {
  import -window root -depth 8 "png:$work/shot.png"
  convert "$work/shot.png" -depth 8 "ppm:$work/shot.ppm"
}
board
ways="$(/usr/bin/python3 "$here/tests/e2e/shots.py" runs "$work/shot.ppm" "$bx" "$by" 8 5)"
blocked="$(awk 'NR > 1 && $2 == 0 { print $1; exit }' <<<"$ways")"
open="$(awk 'NR > 1 && $2 > 0 { print $1; exit }' <<<"$ways")"

phase bump
xdotool key --window "$window" "$blocked"
sleep 2
phase "three moves"
for _ in 1 2 3; do
  xdotool key --window "$window" "$open"
  sleep 1
done
phase "the way to the cheese: the bite, the win, the new maze"
board
/usr/bin/python3 "$here/tests/e2e/shots.py" route "$work/shot.ppm" "$bx" "$by" 8 5 | press_way --window "$window"
sleep 5
phase end
# Orca writes its debug file in blocks; the rest comes as it ends, which can
# take a few seconds.
kill "$orca_pid"
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done

# What Orca said, by phase.
/usr/bin/python3 - "$out/orca.log" "$phases" >"$out/transcript.txt" <<'PY'
import re, sys
said = []
for line in open(sys.argv[1], errors="replace"):
    m = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\{", line)
    if m:
        said.append((m.group(1), m.group(2)))
phases = [line.rstrip("\n").split(" ", 1) for line in open(sys.argv[2])]
for i, (start, name) in enumerate(phases[:-1]):
    end = phases[i + 1][0]
    print("== " + name)
    for when, text in said:
        if start[:15] <= when[:15] < end[:15]:
            print("  " + text)
PY
cat "$out/transcript.txt"
