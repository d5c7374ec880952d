#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a single warning from groff or man, and
# covers what a player looks up there: the options, the exit status, every
# settings key, the sound's lookup and the environment.
# Usage: manpage_test.sh path/to/mazewend.6[.gz]
set -euo pipefail
page="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/warnings" ||
  fail "man failed: $(cat "$work/warnings")"
[[ ! -s "$work/warnings" ]] || fail "man warns: $(cat "$work/warnings")"
# MANWIDTH wins over the terminal, so a too-wide line means broken markup.
too_wide="$(awk 'length > 80' "$work/page.txt")"
[[ -z "$too_wide" ]] || fail "lines wider than 80 columns: $too_wide"

for heading in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT 'EXIT STATUS'; do
  grep -qx "$heading" "$work/page.txt" || fail "no section $heading"
done
for text in -platform 'Help, About' MultiCheese FakeStones Navigation StatusBar Njam.wav \
    XDG_CONFIG_HOME WAYLAND_DISPLAY QT_QPA_PLATFORM Mazewend.conf; do
  grep -qF -- "$text" "$work/page.txt" || fail "the page never mentions $text"
done
if grep -q '@[A-Z_]*@' "$work/page.txt"; then fail "unfilled placeholder on the page"; fi
echo "manual page test passed"
