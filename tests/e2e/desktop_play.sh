#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player meets it on one real desktop: the window around the
# first maze, a drag, a resize request and maximizing leaving it at its size,
# pointer steering, the dialogs over the window, the steering panel after an
# arrow key and a new size, the largest size in the work area, and File,
# Exit. desktops.sh starts the desktop; desktop_checks.sh has the checks.
# KEEP_SHOTS=1 keeps the screenshots (first-size.png, largest-size.png...).
# Usage: desktop_play.sh DESKTOP path/to/mazewend
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
desktop_name="$1"
program="$(realpath "$2")"
source "$here/lib/x_session.sh"
source "$here/lib/desktops.sh"
source "$here/lib/player_view.sh"
source "$here/lib/desktop_checks.sh"

# Checks that fail on a desktop until the game is fixed there.
case "$desktop_name" in
  *) expected_failures="" ;;
esac

start_desktop "$desktop_name"
echo "$desktop_name ready after ${SECONDS} s"
play_game "$program"
echo "all checks on $desktop_name as expected, in ${SECONDS} s"
