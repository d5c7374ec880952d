#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program on Qt's X11 platform against a private Xvfb.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/lib/x_session.sh"
private_home
start_x 1024x768
QT_QPA_PLATFORM=xcb "$@"
