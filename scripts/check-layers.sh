#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that each layer of src/ includes only what it may use: the rules
# (core, steering) neither Qt nor SDL nor any layer above them, the window and
# the dialogs no adapter (they reach the platform through the interfaces
# beside them, so their tests can link fakes instead). Prints every include
# that crosses a line and fails if there is one.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"

crossings=0
forbid() {
  local folder="$1" pattern="$2" what="$3" found
  [[ -d "$src/$folder" ]] || { echo "no folder src/$folder" >&2; exit 1; }
  found="$(grep -rnE --include='*.h' --include='*.cpp' "^#include [<\"]($pattern)" "$src/$folder" || true)"
  if [[ -n "$found" ]]; then
    echo "src/$folder includes $what:"
    echo "${found//$src\//  src/}"
    crossings=$((crossings + 1))
  fi
}

forbid core 'Q|SDL|xcb|X11/|steering/|ui/|dialogs/|platform/' "Qt, SDL or a layer above the rules"
forbid steering 'Q|SDL|xcb|X11/|ui/|dialogs/|platform/' "Qt, SDL or a layer above the rules"
forbid ui 'platform/|SDL|xcb|X11/' "an adapter or a library the adapters wrap"
forbid dialogs 'platform/|ui/|SDL|xcb|X11/' "an adapter, the window or a library the adapters wrap"
((crossings == 0)) || exit 1
echo "every layer keeps to what it may use"
