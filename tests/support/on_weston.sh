#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on Qt's Wayland plugin under a headless weston of its
# own. Usage: on_weston.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib/x_session.sh"
private_home
unset DISPLAY
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="mazewend-test-$$"
start_weston headless-backend.so 1280 800
# Qt's EGL set-up leaves a one-time allocation in a driver that unloads
# itself: only the full unwinder reaches the library the suppressions name.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"; fi
"$@"
