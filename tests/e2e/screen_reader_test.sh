#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played by ear: the real program under Xvfb with the accessibility
# bus, started here inside a session bus of the test's own, and a bot that
# knows only what AT-SPI tells it (screen_reader_bot.py: the board's
# description and the events, no screenshot and no state printer). It wins a
# maze at two sizes, and checks the status panels, the news of a new maze,
# the last piece's count during the pause, the focus after a new maze and the
# About box's links, which open through a stand-in for the desktop's opener.
# Usage: screen_reader_test.sh path/to/mazewend
set -euo pipefail
app="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib/x_session.sh"

for needed in /usr/libexec/at-spi-bus-launcher dbus-daemon; do
  command -v "$needed" >/dev/null || { echo "SKIP: $needed is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed"; exit 77; }

private_home
# The bot understands the English texts.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
start_x 1280x1024
start_openbox

# A session bus of our own, then the accessibility bus on it, switched on.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for test -s "$work/bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress; }
wait_for a11y_bus || fail "the accessibility bus did not start"
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true

# The desktop's opener, standing in for a mail program and a browser.
mkdir -p "$work/bin"
for opener in xdg-open xdg-email browser; do
  printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/opened.log" >"$work/bin/$opener"
  chmod +x "$work/bin/$opener"
done
export PATH="$work/bin:$PATH" BROWSER="$work/bin/browser" DEFAULT_BROWSER="$work/bin/browser"

# Keyboard steering, several pieces of cheese, no fake stones (the bot takes
# a fake stone for stone, as a player would).
mkdir -p "$XDG_CONFIG_HOME/Mazewend"
printf '[Settings]\nNavigation=0\nMultiCheese=-1\nFakeStones=0\n' >"$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" >"$work/app.log" 2>&1 &
pids+=($!)
shown() { xdotool search --onlyvisible --name '^Mazewend$'; }
wait_for shown || fail "no window appeared"
window="$(shown | head -n1)"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true

/usr/bin/python3 "$here/screen_reader_bot.py" "$window" "$work/opened.log" || {
  echo "the program said:"
  sed 's/^/  | /' "$work/app.log"
  fail "the game could not be played by ear"
}
