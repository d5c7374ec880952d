#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds, and runs the whole test suite through CTest:
# first the normal build, then a second build under AddressSanitizer (with leak
# checking) and UndefinedBehaviorSanitizer. Any sanitizer report fails the run.
#   MAZEWEND_SANITIZERS=0 skips the sanitizer build (quicker while developing).
#   Extra arguments go to both ctest runs (for example -R '^core\.' for one kind).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Qt wants a private runtime folder; tests never touch the player's real settings.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

"$here/scripts/setup.sh"
ctest --test-dir "${MAZEWEND_BUILD_DIR:-$here/build}" --output-on-failure -j"$(nproc)" "$@"

if [[ "${MAZEWEND_SANITIZERS:-1}" != 0 ]]; then
  sanitize_dir="$here/build-sanitize"
  MAZEWEND_BUILD_DIR="$sanitize_dir" MAZEWEND_BUILD_TYPE=Debug \
    MAZEWEND_CMAKE_ARGS="-DMAZEWEND_SANITIZE=ON -DMAZEWEND_BUILD_BENCHMARKS=OFF" \
    "$here/scripts/setup.sh"
  # No strict_string_checks: libxkbcommon-x11, which Qt's xcb platform loads
  # at start, hands strndup exact lengths of unterminated X replies, and the
  # strict check reports that as an overflow, so no end-to-end test could start
  # the program under a real X server.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$sanitize_dir" --output-on-failure -j"$(nproc)" "$@"
fi
