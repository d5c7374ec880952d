#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The software-centre metainfo and the desktop entry pass the validators that
# distributions run (with no network), and agree with each other and with the
# program: one id, the launchable named after the entry, the current release;
# both speak every language the game speaks.
# Usage: metadata_test.sh METAINFO DESKTOP_ENTRY VERSION "LANGUAGE;..."
set -euo pipefail
metainfo="$1" desktop="$2" version="$3"
IFS=';' read -r -a languages <<<"$4"
fail() { echo "FAIL: $*" >&2; exit 1; }

appstreamcli validate --no-net --pedantic --no-color "$metainfo" || fail "appstreamcli rejects $metainfo"
# desktop-file-validate exits 0 on mere warnings; any message is a fault here.
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"

id="$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")"
[[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] || fail "metainfo file name does not match the id $id"
[[ "$(basename "$desktop")" == "$id.desktop" ]] || fail "desktop entry not named after the id $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable is not $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
grep -q '<screenshot type="default">' "$metainfo" || fail "no default screenshot"
if grep -q '@[A-Z_]*@' "$metainfo"; then fail "unfilled placeholder in the metainfo"; fi
grep -q '<icon type="stock">mazewend</icon>' "$metainfo" || fail "the metainfo names no icon of the theme"
# StartupWMClass is the X11 class Qt gives the window: the program's name.
for key in 'Exec=mazewend' 'Icon=mazewend' 'StartupWMClass=mazewend' 'Categories=Game;ArcadeGame;'; do
  grep -qx "$key" "$desktop" || fail "desktop entry lacks $key"
done
grep -q '^Keywords=.*maze;' "$desktop" || fail "desktop entry has no keywords"

# Each text a software centre or a menu shows is there in every language: the
# menu entry's generic name, comment and keywords; the metainfo's summary,
# paragraphs, list items and screenshot caption, one translation each.
(( ${#languages[@]} > 0 )) || fail "no languages given"
english="$(grep -cE '<(summary|p|li|caption)>' "$metainfo")"
for language in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "desktop entry lacks $key[$language]"
  done
  translated="$(grep -cE "<(summary|p|li|caption) xml:lang=\"$language\">" "$metainfo" || true)"
  [[ "$translated" == "$english" ]] || fail "metainfo has $translated of $english texts in $language"
  grep -q "<keyword xml:lang=\"$language\">" "$metainfo" || fail "metainfo has no keywords in $language"
done
echo "metadata test passed: $id $version, ${#languages[@]} languages"
