#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by scripts/make-deb.sh: lintian finds no error in
# it, it holds the program in /usr/games with its data, menu entry, metainfo,
# icons and manual page, its dependencies come from the binary, and the program
# unpacked from it into a private root, started from an unrelated folder,
# shows its window and opens its sound from the unpacked data folder.
# Usage: debian_package_test.sh path/to/build/mazewend
set -euo pipefail
build="$(dirname "$(realpath "$1")")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The package is a Release build of its own, whatever the surrounding build is;
# a sanitizer build would only make the very same package again.
if grep -q '^MAZEWEND_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "skipped in the sanitizer build"
  exit 77
fi
source "$here/lib/x_session.sh"

deb="$(bash "$here/../../scripts/make-deb.sh" "$build/deb" "$work/packages" | tail -1)"
[[ -f "$deb" ]] || fail "no package made"
echo "package: $(basename "$deb")"

# Errors fail the test; warnings are shown for the log.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
if grep -q '^E: ' "$work/lintian.txt"; then fail "lintian reports errors"; fi

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's:^\./:/:' >"$work/contents"
for file in /usr/games/mazewend /usr/share/games/mazewend/Njam.wav \
    /usr/share/applications/org.example.mazewend.desktop /usr/share/metainfo/org.example.mazewend.metainfo.xml \
    /usr/share/man/man6/mazewend.6.gz /usr/share/icons/hicolor/16x16/apps/mazewend.png \
    /usr/share/icons/hicolor/64x64/apps/mazewend.png /usr/share/icons/hicolor/scalable/apps/mazewend.svg \
    /usr/share/doc/mazewend/copyright /usr/share/doc/mazewend/changelog.Debian.gz \
    /usr/share/games/mazewend/translations/mazewend_{de,es,fr,it,nl,pl,pt_BR,ru}.qm; do
  grep -qx "$file" "$work/contents" || fail "not in the package: $file"
done
if grep -q '^/usr/local\|^/usr/bin/' "$work/contents"; then fail "files outside Debian's places for a game"; fi
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libsdl2-2.0-0 libc6 qt6-qpa-plugins; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "section is not games"

root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/mazewend"

start_x 1024x768
private_home
LANG=ru_RU.UTF-8 LC_ALL='' LC_MESSAGES='' LANGUAGE='' start_traced "$program" ||
  fail "the unpacked program shows no window: $(head -5 "$work/app.log")"
# The sound is read once the window is on the screen.
wait_for opened "$root/usr(/games/\.\.)?/share/games/mazewend/Njam.wav" ||
  fail "the unpacked program did not open its sound from $root/usr/share/games/mazewend"
opened "$root/usr(/games/\.\.)?/share/games/mazewend/translations/mazewend_ru\.qm" ||
  fail "the unpacked program did not open its Russian catalogue"
echo "debian package test passed"
