#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game costs the machine, next to a bare Qt window, in one run under
# Xvfb (1920 x 1080) and openbox, with a session bus and a PulseAudio server on
# a null sink:
#  - start-up, program start to mapped window, of the game, of the plain Qt
#    window that shows what the game's window shows (a menu bar of three menus
#    and a status bar with text: bench/rest/bare_window.cpp --text) and of the
#    bare Qt window, RUNS starts of each in one balanced rotating order: best,
#    mean of the fastest quarter and median of each, the game's ratios to the
#    window with the same widgets (target: best at most 1.05 x) and to the bare
#    window (no target);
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
#   RUNS=36 starts of each program (rounded up to whole turns of the order);
#   BEFORE=path/to/other/mazewend also starts that build, in the same order as
#   the others, for a before/after comparison of start-up (the other figures
#   are the first program's only); REST_SECONDS=10 per measurement;
#   STARTUP_ONLY=1 stops after the start-up figures; CHEW_ONLY=1 measures only
#   the chew's start.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
app="$(realpath "${1:-$here/../build/mazewend}")"
before=""
[[ -z "${BEFORE:-}" ]] || before="$(realpath "$BEFORE")"
runs="${RUNS:-36}"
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
stats() {  # numbers on stdin -> "best quarter median", quarter = mean of the fastest quarter
  sort -n | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    q = int(NR / 4); if (q < 1) q = 1
    for (i = 1; i <= q; i++) s += v[i]
    printf "%.1f %.2f %.2f\n", v[1], s / q, m }'
}

if [[ -z "${CHEW_ONLY:-}" ]]; then
xdotool mousemove 5 5
echo "program: $app"
[[ -z "$before" ]] || echo "before:  $before"
settings 0
# What starts: the game, the build before it if given, the window with the
# game's widgets and the bare window.
programs=(game)
[[ -z "$before" ]] || programs+=(before)
programs+=(text bare)
declare -A label=([game]="game" [before]="before" [text]="same widgets" [bare]="bare window")
start_one() {  # game | before | text | bare: one start
  case "$1" in
    game) launch "$app" ;;
    before) launch "$before" ;;
    text) launch "$work/bare_window" --text ;;
    bare) launch "$work/bare_window" ;;
  esac
  finish "$started_pid"
}
# A start runs a little faster or slower for what ran just before it, so the
# order changes every round, as a balanced Latin square (Williams' design):
# over one turn of the order each program starts in each place equally often
# and right after each other program equally often. For n programs the first
# round is 0, 1, n-1, 2, n-2, ...; round i adds i to each; for an odd n the
# turn goes on with the same rounds backwards.
n=${#programs[@]}
first=(0)
lo=1 hi=$((n - 1))
while ((lo <= hi)); do
  first+=("$lo")
  ((lo < hi)) && first+=("$hi")
  lo=$((lo + 1)) hi=$((hi - 1))
done
orders=()
for ((i = 0; i < n; i++)); do
  row=()
  for k in "${first[@]}"; do row+=("${programs[(k + i) % n]}"); done
  orders+=("${row[*]}")
done
if ((n % 2)); then
  for ((i = 0; i < n; i++)); do
    row=()
    for ((k = n - 1; k >= 0; k--)); do row+=("${programs[(first[k] + i) % n]}"); done
    orders+=("${row[*]}")
  done
fi
turn=${#orders[@]}
rounds=$(((runs + turn - 1) / turn * turn))
echo "== start-up, program start to mapped window: $rounds starts of each, $n programs in a balanced rotating order" \
  "(turns of $turn rounds; one unrecorded start of each first)"
echo "  same widgets: a bare Qt window with a menu bar of three menus and a status bar text, as the game shows"
for program in "${programs[@]}"; do
  start_one "$program"
  : >"$work/start-$program"
done
for ((round = 0; round < rounds; round++)); do
  for program in ${orders[round % turn]}; do
    start_one "$program"
    echo "$started_ms" >>"$work/start-$program"
  done
done
declare -A best quarter median
printf '  %-14s %9s %16s %9s\n' "" best "fastest quarter" median
for program in "${programs[@]}"; do
  read -r "best[$program]" "quarter[$program]" "median[$program]" < <(stats <"$work/start-$program")
  printf '  %-14s %6s ms %13s ms %6s ms\n' "${label[$program]}" "${best[$program]}" "${quarter[$program]}" \
    "${median[$program]}"
done
ratio() {  # A B NOTE: A's figures over B's
  awk -v a="${best[$1]} ${quarter[$1]} ${median[$1]}" -v b="${best[$2]} ${quarter[$2]} ${median[$2]}" \
    -v what="${label[$1]} / ${label[$2]}" -v note="$3" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    printf "  %s: best %.3f x, fastest quarter %.3f x, median %.3f x%s\n", what, x[1] / y[1], x[2] / y[2], x[3] / y[3], note }'
}
ratio game text " (target: best at most 1.05 x)"
ratio game bare " (no target)"
if [[ -n "$before" ]]; then
  ratio before text ""
  ratio before bare ""
  ratio game before ""
fi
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
