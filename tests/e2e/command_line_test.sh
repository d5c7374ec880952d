#!/usr/bin/env bash
# The real program's command line: --version and --help answer on standard
# output and end; a wrong option ends with status 2, one error line and the
# usage on standard error, and nothing else: no display is opened and no sound
# device is tried. Qt's own options still reach Qt.
# Usage: command_line_test.sh path/to/mazewend
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
private_home
# A display that does not exist: if the program got as far as QApplication
# before answering, it would abort instead.
export DISPLAY=:4095 QT_QPA_PLATFORM=xcb

run() { # run ARGS... -> sets status, out, err
  status=0
  "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  out="$(cat "$work/out")" err="$(cat "$work/err")"
}

run --version
[[ $status == 0 && "$out" == "Mazewend 3.2" && -z "$err" ]] || fail "--version: status $status, out '$out', err '$err'"

run --help
[[ $status == 0 && -z "$err" ]] || fail "--help: status $status, err '$err'"
[[ "$(head -1 "$work/out")" == "Usage: mazewend [options]" ]] || fail "--help starts with: $(head -1 "$work/out")"
grep -q -- '--version' "$work/out" || fail "--help does not name --version"

for wrong in --fullscreen -q maze; do
  run "$wrong"
  [[ $status == 2 ]] || fail "$wrong: status $status, want 2"
  [[ -z "$out" ]] || fail "$wrong: wrote to standard output: $out"
  first="$(head -1 "$work/err")"
  [[ "$first" == "mazewend: "*"'${wrong#-}'."* || "$first" == "mazewend: "*"'${wrong#--}'."* ]] ||
    fail "$wrong: first line '$first'"
  # The rest is exactly the usage that --help prints.
  run --help
  help="$out"
  run "$wrong"
  [[ "$(tail -n +2 "$work/err")" == "$help" ]] || fail "$wrong: standard error after the first line is not the usage"
done

# -platform offscreen overrides QT_QPA_PLATFORM=xcb with its missing display:
# the game starts and lays out its first board.
MAZEWEND_PRINT_STATE=1 "$program" -platform offscreen >"$work/app.out" 2>"$work/app.err" &
pids+=($!)
board() { grep -q '^board ' "$work/app.out"; }
wait_for board || fail "with -platform offscreen no board was laid out: $(head -3 "$work/app.err")"
echo "command line test passed"
