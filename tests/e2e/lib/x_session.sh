# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests; source it right after `set -euo pipefail`.
# It makes a private work folder (removed at exit, with every process started
# through `pids`), and offers:
#   fail MESSAGE         stop the test
#   wait_for COMMAND...  poll a command for up to ten seconds
#   steady COMMAND...    wait until a command has printed the same for a second
#   settle NAME          screenshots by the test's own `shot NAME` (writing
#                        $shots/NAME.ppm) until two half a second apart agree;
#                        the last one is left as NAME
#   visible_window TITLE the first visible window of that title, or nothing
#   window_shown TITLE   true while a window of that title shows
#   game_shown           true while the game's main window shows
#   find_game_window     $window: the game's main window, once it shows
#   start_x WxH          a private Xvfb on a display number it picks itself
#   x_wm_running         true once a window manager has claimed the X screen
#   start_openbox [OPT]  the window manager, once it has taken over the screen
#   write_weston_ini     weston's settings for the tests in $work/weston.ini
#   start_weston ...     weston on $WAYLAND_DISPLAY, once its socket is there
#   start_headless_wayland W H  Qt on Wayland, on a headless weston of its own
#   private_home         HOME, config and runtime folders inside the work folder,
#                        so the player's own settings are never touched
#   start_session_bus    a D-Bus session bus of the test's own, as every desktop
#                        session has (call it after private_home)
#   start_traced PROGRAM the program under strace (files it opens), started from
#                        an empty folder, once its window shows
#   opened REGEX         true once the traced program has opened a matching path
#   traced_opens         the traced program's opens so far, one whole call a line
#   press_way [OPT...]   arrow keys for a way read from stdin, one "Key cells"
#                        line per straight run (as shots.py route prints it);
#                        the options go to xdotool key (--window ID, say)
# KEEP_SHOTS=1 keeps the work folder (and its screenshots) for a look.

work="$(mktemp -d)"
pids=()

e2e_cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for i in "${pids[@]}"; do wait "$i" 2>/dev/null || true; done
  if [[ -n "${KEEP_SHOTS:-}" ]]; then echo "work files kept in $work"; else rm -rf "$work"; fi
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

wait_for() {
  local i
  for i in $(seq 1 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

steady() {
  local last="" now same=0
  for _ in $(seq 100); do
    sleep 0.1
    now="$("$@")"
    if [[ "$now" == "$last" ]]; then
      ((++same >= 10)) && return 0
    else
      same=0
    fi
    last="$now"
  done
  fail "$* never came to rest"
}

e2e_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
shots_py=(/usr/bin/python3 "$e2e_here/../shots.py")
settle() {
  local name="$1" i
  shot "$name"
  for i in $(seq 40); do
    sleep 0.5
    shot "$name-next"
    if [[ "$("${shots_py[@]}" diff "$shots/$name.ppm" "$shots/$name-next.ppm")" == none ]]; then return 0; fi
    mv "$shots/$name-next.ppm" "$shots/$name.ppm"
    if [[ -f "$shots/$name-next.png" ]]; then mv "$shots/$name-next.png" "$shots/$name.png"; fi
  done
  fail "the screen never came to rest"
}

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }

window_shown() { [[ -n "$(visible_window "$1")" ]]; }
game_shown() { window_shown Mazewend; }

find_game_window() {
  wait_for game_shown || fail "no window"
  window="$(visible_window Mazewend)"
}

# Xvfb writes the display number it chose: no race with other servers.
start_x() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  wait_for xdpyinfo || fail "Xvfb does not answer on $DISPLAY"
}

# Without a session bus libdbus starts one by itself and records it in
# ~/.dbus/; a desktop session always has one, so the test does as well.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
    >"$work/dbus.log" 2>&1 &
  pids+=($!)
  wait_for test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start: $(tail -3 "$work/dbus.log")"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
}

# True once a window manager has claimed the X screen.
x_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

start_openbox() {  # [openbox options...]
  openbox --sm-disable "$@" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for x_wm_running || fail "openbox did not start"
}

# weston's settings for the tests: a plain background and no panel, so that
# screenshots stay simple.
write_weston_ini() {
  cat >"$work/weston.ini" <<INI
[shell]
background-color=0xff302010
panel-position=none
locking=false
INI
}

# Starts weston on the socket $WAYLAND_DISPLAY names, with a plain background
# and no panel so that screenshots stay simple, and waits for its socket.
start_weston() {  # backend width height [weston options...]
  local backend="$1" width="$2" height="$3"
  shift 3
  write_weston_ini
  weston --backend="$backend" --use-pixman --socket="$WAYLAND_DISPLAY" --width="$width" --height="$height" \
    --debug --config="$work/weston.ini" "$@" >"$work/weston.log" 2>&1 &
  pids+=($!)
  wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -3 "$work/weston.log")"
}

# Qt's Wayland plugin, and no X server, on a headless weston of the test's
# own (call it after private_home).
start_headless_wayland() {  # width height
  unset DISPLAY
  export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="mazewend-test-$$"
  start_weston headless-backend.so "$1" "$2"
  # Under the sanitizers: Qt's Wayland plugin sets up EGL, whose software
  # driver leaves a one-time allocation and unloads itself at exit. The quick
  # unwinder stops inside that driver, whose frames are unknown once it is
  # unloaded, so the leak could not be matched to the system library that
  # made it; the full unwinder reaches the EGL library the suppressions name.
  if [[ -n "${ASAN_OPTIONS:-}" ]]; then export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"; fi
}

start_traced() {  # program
  mkdir -p "$work/elsewhere"
  # One file per thread: in a shared file strace splits a call that another
  # thread's call interrupts into two lines, the path apart from the result.
  (cd "$work/elsewhere" && exec strace -ff -qq -e trace=openat -o "$work/trace" "$1" >"$work/app.log" 2>&1) &
  pids+=($!)
  wait_for game_shown
}

traced_opens() { cat "$work"/trace.* 2>/dev/null || true; }

opened() {  # extended regex of a path
  grep -qsE "openat\([^\"]*\"$1\", [^)]*\) = [0-9]+" "$work"/trace.*
}

# One key press moves the mouse 3 tenths of a cell, and a turn snaps it to
# the nearer row or column: a run of N cells takes N / 0.3 presses, rounded.
press_way() {
  local key cells i keys
  while read -r key cells; do
    [[ -n "$key" ]] || continue
    keys=()
    for ((i = 0; i < (cells * 10 + 1) / 3; i++)); do keys+=("$key"); done
    xdotool key "$@" --delay 40 "${keys[@]}"
  done
}

private_home() {
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
  unset QT_SCALE_FACTOR WAYLAND_DISPLAY
}
