#!/usr/bin/env bash
# What the game costs the machine, next to a bare Qt window, in one run under
# Xvfb (1920 x 1080) and openbox, with a session bus and a PulseAudio server on
# a null sink:
#  - start-up, program start to mapped window: median and best of RUNS starts
#    of each, and the game's best over the bare window's best;
#  - wakeups per second at rest (voluntary plus involuntary context switches
#    of all threads): keyboard steering in front, behind another window, and
#    paused pointer steering (with CPU against the bare window running an
#    empty 100 ms timer);
#  - the sound server's extra wakeups per second while the game rests;
#  - resident memory at 8 x 5 and at the largest size, and the window's pixels;
#  - the chew's start against the sound server (bench/ui_bench, if built), and
#    against PipeWire's PulseAudio server where PipeWire is installed.
# Not a test: it prints figures and checks nothing.
# Usage: bench/rest_bench.sh [path/to/mazewend]   (default: build/mazewend)
#   RUNS=15 starts of each program; REST_SECONDS=10 per measurement;
#   STARTUP_ONLY=1 stops after the start-up figures; CHEW_ONLY=1 measures only
#   the chew's start.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
app="$(realpath "${1:-$here/../build/mazewend}")"
runs="${RUNS:-15}"
rest="${REST_SECONDS:-10}"

source "$here/../tests/e2e/lib/x_session.sh"
command -v pulseaudio >/dev/null || fail "the sound server is missing: apt-get install pulseaudio"
private_home
unset SDL_AUDIODRIVER  # the game picks its sound driver as it would on a desktop
start_x 1920x1080
start_openbox
# A session bus, as every desktop session has and names in the environment:
# without one, Qt's first use of the bus (its accessibility bridge, its check
# for a global menu bar) makes libdbus fork to try to launch one, at every
# start. NO_SESSION_BUS=1 measures without it.
if [[ -z "${NO_SESSION_BUS:-}" ]] && command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
  pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  wait_for test -S "$work/bus" || fail "the session bus did not start"
fi

cc -O2 -o "$work/map_time" "$here/rest/map_time.c" -lX11
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$work/bare_window" "$here/rest/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# A PulseAudio server with no sound card: a null sink consumes in real time.
mkdir -p "$work/pa/run" && chmod 700 "$work/pa/run"
XDG_RUNTIME_DIR="$work/pa/run" HOME="$work/pa" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix >"$work/pulse.log" 2>&1 &
pulse_pid=$!
pids+=("$pulse_pid")
export PULSE_SERVER="unix:$work/pa/run/pulse/native"
wait_for test -S "$work/pa/run/pulse/native" || fail "PulseAudio did not start"

config="$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"
mkdir -p "$(dirname "$config")"
settings() { printf '[Settings]\nNavigation=%s\n' "$1" >"$config"; }

# launch PROGRAM [ARGS...]: starts it; sets started_ms and started_pid.
launch() {
  # The program keeps the output files open, so no command substitution here.
  "$work/map_time" "$@" >"$work/launch.out" 2>>"$work/programs.log"
  read -r started_ms started_pid <"$work/launch.out"
  pids+=("$started_pid")
}
finish() {  # PID: ends a program started by launch (not our child: poll)
  kill "$1" 2>/dev/null || true
  for _ in $(seq 100); do [[ -d "/proc/$1" ]] || return 0; sleep 0.02; done
}
window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1; }
front() { xdotool windowactivate --sync "$(window_of "$1")" >/dev/null 2>&1 || true; }

wakeups() {  # PID -> context switches of all its threads so far
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
cpu_ns() {  # PID -> nanoseconds on a processor, all threads
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'
}
threads() {  # PID -> "name switches" per thread
  local t
  for t in /proc/"$1"/task/*; do
    printf '%s %s\n' "$(cat "$t/comm")" \
      "$(awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }' "$t/status")"
  done
}
# measure NAME=PID...: wakeups/s and CPU ms/s of each over REST seconds.
declare -A wake cpu
measure() {
  local pair name pid
  declare -A w0 c0
  for pair in "$@"; do name="${pair%%=*}" pid="${pair#*=}"; w0[$name]="$(wakeups "$pid")"; c0[$name]="$(cpu_ns "$pid")"; done
  sleep "$rest"
  for pair in "$@"; do
    name="${pair%%=*}" pid="${pair#*=}"
    wake[$name]="$(awk -v a="${w0[$name]}" -v b="$(wakeups "$pid")" -v s="$rest" 'BEGIN { printf "%.1f", (b - a) / s }')"
    cpu[$name]="$(awk -v a="${c0[$name]}" -v b="$(cpu_ns "$pid")" -v s="$rest" 'BEGIN { printf "%.3f", (b - a) / s / 1e6 }')"
  done
}
per_thread() {  # PID: wakeups/s of each thread over REST seconds
  threads "$1" >"$work/t0"
  sleep "$rest"
  threads "$1" >"$work/t1"
  join <(sort "$work/t0") <(sort "$work/t1") | awk -v s="$rest" '{ printf "  %-16s %.1f/s\n", $1, ($3 - $2) / s }'
}
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
stats() {  # numbers on stdin -> "median best quarter", quarter = mean of the fastest quarter
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    q = int(NR / 4); if (q < 1) q = 1
    for (i = 1; i <= q; i++) s += v[i]
    printf "%s %s %.1f\n", m, v[1], s / q }'
}

if [[ -z "${CHEW_ONLY:-}" ]]; then
xdotool mousemove 5 5
echo "program: $app"
echo "== start-up, program start to mapped window, $runs starts each (in turn, the order rotating each round)"
settings 0
: >"$work/start-game" && : >"$work/start-bare" && : >"$work/start-text"
start_one() {  # bare | text | game: one start, its time added to its list
  case "$1" in
    bare) launch "$work/bare_window" ;;
    text) launch "$work/bare_window" --text ;;
    game) launch "$app" ;;
  esac
  echo "$started_ms" >>"$work/start-$1"
  finish "$started_pid"
}
# A start runs a little faster or slower for what ran just before it, so the
# order turns every round: each program starts first, second and last equally
# often.
for round in $(seq "$runs"); do
  case $((round % 3)) in
    1) order=(bare text game) ;;
    2) order=(text game bare) ;;
    0) order=(game bare text) ;;
  esac
  for program in "${order[@]}"; do start_one "$program"; done
done
read -r game_median game_best game_quarter < <(stats <"$work/start-game")
read -r bare_median bare_best bare_quarter < <(stats <"$work/start-bare")
read -r text_median text_best text_quarter < <(stats <"$work/start-text")
echo "  game: median $game_median ms, best $game_best ms, fastest quarter $game_quarter ms"
echo "  bare: median $bare_median ms, best $bare_best ms, fastest quarter $bare_quarter ms"
echo "  bare with a menu bar and status text: median $text_median ms, best $text_best ms, fastest quarter $text_quarter ms" \
  "($(awk -v g="$game_best" -v t="$text_best" 'BEGIN { printf "%.2f", g / t }') x for the game's best)"
awk -v g="$game_best" -v b="$bare_best" -v gm="$game_median" -v bm="$bare_median" \
  -v gq="$game_quarter" -v bq="$bare_quarter" \
  'BEGIN { printf "  ratio: best %.2f x, fastest quarter %.2f x, median %.2f x (target: best at most 1.2 x)\n", g / b, gq / bq, gm / bm }'
[[ -z "${STARTUP_ONLY:-}" ]] || exit 0

echo "== at rest, ${rest} s each"
measure pulse="$pulse_pid"
pulse_alone="${wake[pulse]}"
launch "$work/bare_window"; bare_pid="$started_pid"
settings 0
launch "$app"; game_pid="$started_pid"
front "$game_pid"
sleep 2
measure game="$game_pid" bare="$bare_pid" pulse="$pulse_pid"
echo "  keyboard steering, in front: game ${wake[game]}/s, bare window ${wake[bare]}/s (target: at most 1/s)"
echo "  sound server: ${wake[pulse]}/s with the game resting, ${pulse_alone}/s without" \
  "(extra $(awk -v a="${wake[pulse]}" -v b="$pulse_alone" 'BEGIN { printf "%.1f", a - b }')/s; target: none)"
echo "  the game's threads:"
per_thread "$game_pid"

game_window="$(window_of "$game_pid")"
small_kb="$(rss_kb "$game_pid")"
# The largest size is the last item of the Size menu; Up from the first wraps to it.
xdotool key --window "$game_window" alt+s
sleep 0.5
xdotool key Up Return
sleep 2
large_kb="$(rss_kb "$game_pid")"
read -r ww wh < <(xwininfo -id "$game_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
echo "== memory (resident)"
echo "  8 x 5: $((small_kb / 1024)) MB; largest size: $((large_kb / 1024)) MB ($ww x $wh window)"
awk -v s="$small_kb" -v l="$large_kb" -v w="$ww" -v h="$wh" 'BEGIN {
  px = w * h * 4 / 1048576; printf "  growth %.1f MB; the window'"'"'s pixels %.1f MB; growth beyond them %.1f MB (target: at most 2 MB)\n",
  (l - s) / 1024, px, (l - s) / 1024 - px }'
finish "$game_pid"

settings 2
launch "$app"; game_pid="$started_pid"
front "$bare_pid"
sleep 2
measure game="$game_pid"
echo "== behind another window (pointer steering): game ${wake[game]}/s (target: at most 1/s)"
finish "$bare_pid"

launch "$work/bare_window" --timer; timer_pid="$started_pid"
front "$game_pid"
xdotool key --window "$(window_of "$game_pid")" Right
sleep 2
measure game="$game_pid" bare="$timer_pid"
echo "== paused pointer steering, in front: game ${wake[game]}/s, ${cpu[game]} ms CPU/s;" \
  "bare window with a 100 ms timer ${wake[bare]}/s, ${cpu[bare]} ms CPU/s"
awk -v g="${cpu[game]}" -v b="${cpu[bare]}" 'BEGIN { printf "  CPU ratio %.2f x (target: at most 1.3 x)\n", g / b }'
echo "  the game's threads:"
per_thread "$game_pid"
finish "$game_pid"
finish "$timer_pid"
fi

ui_bench="$(dirname "$app")/bench/ui_bench"
chew_start() {  # SERVER-NAME: runs the chew benchmark against PULSE_SERVER
  echo "== chew start against $1, piece eaten to the first samples taken for the server (target: at most 30 ms)"
  QT_QPA_PLATFORM=offscreen "$ui_bench" --benchmark_filter=ChewStart 2>&1 | grep -E '^BM_|ERROR' | sed 's/^/  /'
}
if [[ -x "$ui_bench" ]]; then
  chew_start "PulseAudio on a null sink"
  # PulseAudio's null sink renders 2 s ahead while idle and, once a stream
  # arrives, may rewind only the new stream's short latency: a chew then waits
  # for the rest of that idle block (seen as "late" above). Where PipeWire is
  # installed (Debian 12's desktop sound server: pipewire-pulse, wireplumber),
  # the chew is measured against its PulseAudio server too.
  if command -v pipewire-pulse >/dev/null && command -v wireplumber >/dev/null &&
    command -v dbus-run-session >/dev/null && command -v pactl >/dev/null; then
    mkdir -p "$work/pw/run" && chmod 700 "$work/pw/run"
    XDG_RUNTIME_DIR="$work/pw/run" HOME="$work/pw" setsid dbus-run-session -- sh -c \
      'pipewire & sleep 0.5; wireplumber & sleep 0.5; pipewire-pulse & wait' >"$work/pipewire.log" 2>&1 &
    pw_group=$!
    pids+=("$pw_group")
    export PULSE_SERVER="unix:$work/pw/run/pulse/native"
    if wait_for pactl info && pactl load-module module-null-sink sink_name=null >/dev/null &&
      pactl set-default-sink null; then
      sleep 1
      chew_start "PipeWire's PulseAudio server on a null sink"
    else
      echo "  (PipeWire did not start; see $work/pipewire.log)"
    fi
    kill -- -"$pw_group" 2>/dev/null || true
  fi
fi
