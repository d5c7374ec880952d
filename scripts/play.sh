#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need, builds the game, and starts it.
# The tests' packages are left to scripts/test.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" play
exec "${MAZEWEND_BUILD_DIR:-$here/build}/mazewend" "$@"
