#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a temporary prefix puts the program, its sound, the
# desktop entry, the metainfo, the manual page and the icons in their places;
# the installed program, started from an unrelated folder, finds its sound and
# its catalogues in the installed data folder and shows its pictures.
# Usage: install_test.sh path/to/build/mazewend
set -euo pipefail

app="$(realpath "$1")"
build="$(dirname "$app")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

for file in bin/mazewend share/mazewend/Njam.wav share/applications/org.example.mazewend.desktop \
    share/metainfo/org.example.mazewend.metainfo.xml share/man/man6/mazewend.6.gz \
    share/icons/hicolor/scalable/apps/mazewend.svg \
    share/mazewend/translations/mazewend_{de,es,fr,it,nl,pl,pt_BR,ru}.qm; do
  [[ -f "$prefix/$file" ]] || fail "not installed: $file"
done
# The icon drawn for each size of the icon theme, at its size.
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/mazewend.png"
  [[ -f "$icon" ]] || fail "not installed: the $size px icon"
  [[ "$(identify -format '%wx%h' "$icon")" == "${size}x${size}" ]] || fail "the $size px icon has the wrong size"
done
[[ -x "$prefix/bin/mazewend" ]] || fail "the installed program is not executable"
cmp -s "$prefix/share/mazewend/Njam.wav" "$(dirname "$0")/../../assets/Njam.wav" || fail "the installed sound differs"
grep -qx 'Exec=mazewend' "$prefix/share/applications/org.example.mazewend.desktop" || fail "desktop entry has no Exec=mazewend"
grep -qx 'Icon=mazewend' "$prefix/share/applications/org.example.mazewend.desktop" || fail "desktop entry has no Icon=mazewend"

start_x 1024x768
private_home
# Started from a folder with no sound in it, the build folder out of reach.
LANG=de_DE.UTF-8 LC_ALL='' LC_MESSAGES='' LANGUAGE='' start_traced "$prefix/bin/mazewend" ||
  fail "the installed program shows no window"
# The player's language is read before the window is made: the game's
# catalogue from the installed data, Qt's from Qt's own folder.
opened "$prefix/share/mazewend/translations/mazewend_de\.qm" ||
  fail "the installed program did not open its German catalogue from $prefix/share/mazewend/translations"
opened "$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)/qtbase_de\.qm" || fail "the installed program did not open Qt's German catalogue"
# The sound is read once the window is on the screen.
wait_for opened "$prefix/share/mazewend/Njam.wav" ||
  fail "the installed program did not open its sound from $prefix/share/mazewend"
if traced_opens | grep -E "\"$build/" | grep -v -E '= -1 ' >/dev/null; then
  fail "the installed program read from the build folder"
fi

# The pictures are built in: the board shows teal passages and cheese yellow.
import -window root -depth 8 "png:$work/shot.png"
colours="$(convert "$work/shot.png" -format %c histogram:info:-)"
grep -q 'srgb(0,128,128)\|#008080' <<<"$colours" || fail "no teal board on the screen"
yellow="$(grep -cE '#(FF|F[0-9A-F])(FF|F[0-9A-F]|E[0-9A-F]|D[0-9A-F])[0-6][0-9A-F] ' <<<"$colours" || true)"
[[ "$yellow" -gt 0 ]] || fail "no cheese yellow on the screen"
echo "install test passed: $prefix laid out, sound and catalogue found at share/mazewend, pictures shown"
