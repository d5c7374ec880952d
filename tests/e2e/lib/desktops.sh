# SPDX-License-Identifier: GPL-3.0-or-later
# The real desktops players have, each started from its Debian package inside
# a private Xvfb of 1920 x 1080 with a private session bus. Source it after
# x_session.sh. It offers:
#   start_desktop NAME  one of openbox, mutter_x11, kwin_x11, xfwm4, i3 (X11
#                       window managers) or weston, mutter_wayland,
#                       kwin_wayland, sway (Wayland compositors nested in Xvfb:
#                       their output is an X window at 0,0, so xdotool drives
#                       them and a screenshot of the X screen shows them);
#                       returns once the desktop takes windows. Sets
#                       $desktop and $session (x11 or wayland).
#   start_game PROGRAM  the game on that desktop, printing its state to
#                       $work/app.out; $app is its process id
#   as_player CMD...    a command run as the game's user, in its environment
# Screen size: $screen_w x $screen_h.

screen_w=1920
screen_h=1080

# The desktop's session bus listens where dbus-daemon's session setup puts it
# (not in the tests' runtime folder, which only root may enter), so that an
# unprivileged player (sway's) reaches it too.
start_player_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
  pids+=($!)
  wait_for test -s "$work/bus" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
  export DBUS_SESSION_BUS_ADDRESS
}

# sway refuses to run as root, so where the tests run as root the compositor
# and the game run as nobody, in folders of their own.
player_uid=""
as_player() {
  if [[ -n "$player_uid" ]]; then
    setpriv --reuid="$player_uid" --regid="$player_uid" --clear-groups \
      env HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" XDG_CACHE_HOME="$XDG_CACHE_HOME" \
      XDG_RUNTIME_DIR="$player_runtime" "$@"
  else
    env XDG_RUNTIME_DIR="$player_runtime" "$@"
  fi
}

start_desktop() {  # name
  desktop="$1"
  session=x11
  private_home
  player_runtime="$XDG_RUNTIME_DIR"
  start_x "${screen_w}x$screen_h"
  start_player_session_bus
  local log="$work/desktop.log"
  case "$desktop" in
    openbox)
      openbox --sm-disable >"$log" 2>&1 &
      ;;
    mutter_x11)
      XDG_CURRENT_DESKTOP=GNOME mutter --x11 --replace --sm-disable >"$log" 2>&1 &
      export XDG_CURRENT_DESKTOP=GNOME
      ;;
    kwin_x11)
      export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
      kwin_x11 --replace >"$log" 2>&1 &
      ;;
    xfwm4)
      export XDG_CURRENT_DESKTOP=XFCE
      xfwm4 --replace --sm-client-disable >"$log" 2>&1 &
      ;;
    i3)
      # Debian's configuration with the Windows key as the modifier (with Alt,
      # i3 would take the game's menu keys) and without its programs to start.
      sed 's/Mod1/Mod4/g; /^exec/d' /etc/i3/config >"$work/i3.config"
      i3 -c "$work/i3.config" >"$log" 2>&1 &
      ;;
    weston | mutter_wayland | kwin_wayland | sway)
      session=wayland
      start_wayland_desktop "$log"
      return 0
      ;;
    *) fail "no desktop called $desktop" ;;
  esac
  pids+=($!)
  wait_for x_wm_running || fail "$desktop did not start: $(tail -3 "$log")"
  # The window manager has claimed the screen; give it a moment to set up
  # its own windows before the game maps one.
  sleep 1
}

start_wayland_desktop() {  # log
  local log="$1"
  wayland_socket="mazewend-$desktop"
  case "$desktop" in
    weston)
      write_weston_ini
      weston --backend=x11-backend.so --use-pixman --width="$screen_w" --height="$screen_h" \
        --socket="$wayland_socket" --debug --config="$work/weston.ini" >"$log" 2>&1 &
      ;;
    mutter_wayland)
      export XDG_CURRENT_DESKTOP=GNOME
      MUTTER_DEBUG_DUMMY_MODE_SPECS="${screen_w}x$screen_h" \
        mutter --nested --wayland --no-x11 --wayland-display "$wayland_socket" >"$log" 2>&1 &
      ;;
    kwin_wayland)
      export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
      # Debian's binary carries a file capability, which this kind of sandbox
      # refuses to run; a plain copy has none.
      cp /usr/bin/kwin_wayland "$work/kwin_wayland"
      # Breeze's shadows would blur where the frame ends in a screenshot.
      mkdir -p "$XDG_CONFIG_HOME"
      printf '[Common]\nShadowSize=ShadowNone\n' >"$XDG_CONFIG_HOME/breezerc"
      "$work/kwin_wayland" --x11-display "$DISPLAY" --width "$screen_w" --height "$screen_h" \
        --socket "$wayland_socket" >"$log" 2>&1 &
      ;;
    sway)
      [[ "$(id -u)" != 0 ]] || use_unprivileged_player
      # Debian's configuration on one output of the screen's size, on a plain
      # background, with nothing included from elsewhere.
      sed 's|^output \* bg .*|output * mode '"${screen_w}x$screen_h"' position 0 0 bg #302010 solid_color|; /^include/d' \
        /etc/sway/config >"$work/sway.config"
      wayland_socket=wayland-1
      as_player env WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 DISPLAY="$DISPLAY" \
        sway -c "$work/sway.config" >"$log" 2>&1 &
      ;;
  esac
  pids+=($!)
  wait_for test -S "$player_runtime/$wayland_socket" || fail "$desktop did not start: $(tail -3 "$log")"
  # Its output window on the X screen, mapped and covering it.
  output_shown() { xwininfo -root -children 2>/dev/null | grep -q " ${screen_w}x$screen_h+0+0 "; }
  wait_for output_shown || fail "$desktop shows no output window: $(xwininfo -root -children; tail -3 "$log")"
  if [[ "$desktop" == weston ]]; then
    # weston passes on the pointer's motion only once it has seen it reach
    # the output's top-left corner.
    xdotool mousemove 3 3
    sleep 0.2
    xdotool mousemove 1 1
  fi
  if [[ "$desktop" == sway ]]; then
    export SWAYSOCK
    SWAYSOCK="$(ls "$player_runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)"
    wait_for swaymsg -t get_version || fail "sway does not answer"
  fi
  sleep 1
}

use_unprivileged_player() {
  player_uid=65534
  chmod 755 "$work"
  player_runtime="$work/player-runtime"
  mkdir -p "$player_runtime"
  chmod 700 "$player_runtime"
  chown -R "$player_uid:$player_uid" "$player_runtime" "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
}

start_game() {  # program
  local program="$1"
  if [[ "$session" == wayland ]]; then
    as_player env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$wayland_socket" MAZEWEND_PRINT_STATE=1 \
      "$program" >"$work/app.out" 2>"$work/app.err" &
  else
    as_player env MAZEWEND_PRINT_STATE=1 "$program" >"$work/app.out" 2>"$work/app.err" &
  fi
  app=$!
  pids+=($app)
}
