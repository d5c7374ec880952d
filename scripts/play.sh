#!/usr/bin/env bash
# Sets everything up, builds, and starts the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
exec "${MAZEWEND_BUILD_DIR:-$here/build}/mazewend" "$@"
