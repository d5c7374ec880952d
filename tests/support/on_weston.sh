#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on Qt's Wayland plugin under a headless weston of its
# own. Usage: on_weston.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/x_session.sh"
private_home
start_headless_wayland 1280 800
"$@"
