#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file under src/ or tests/ is not formatted as .clang-format
# says, and names what clang-format would change. Changes nothing itself; to
# format a file: clang-format -i FILE.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
((${#files[@]})) || { echo "no C++ files under src/ or tests/" >&2; exit 1; }
clang-format --style=file --dry-run --Werror "${files[@]}"
echo "formatted: ${#files[@]} files"
