#!/usr/bin/env bash
# The real program under Xvfb keeps its bars' heights in the user's cache
# folder and, started again, sizes its window from them before building its
# status bar. Every start must end with the same window, the same layout and
# the same pixels, whether the kept heights are right, wrong (the desktop's
# fonts changed since) or unreadable; wrong or unreadable ones are replaced.
# First with no window manager, where no frame arrives to refit the window
# afterwards, then under openbox.
# Usage: remembered_bars_test.sh path/to/mazewend
set -uo pipefail
program="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/lib/x_session.sh"

start_x 1024x768
private_home
export MAZEWEND_PRINT_STATE=1
memory="$XDG_CACHE_HOME/mazewend/bar-heights"
# Keyboard steering: the status bar's picture and text stay put.
mkdir -p "$XDG_CONFIG_HOME/Mazewend"
printf '[Settings]\nNavigation=0\n' >"$XDG_CONFIG_HOME/Mazewend/Mazewend.conf"

# One start: prints the window's client geometry and the last board line,
# and leaves a picture of the status bar in $work/bar-NAME.png.
start() {  # NAME
  "$program" >"$work/$1.out" 2>"$work/$1.err" &
  local app=$! window="" last="" now same=0
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name '^Mazewend$' 2>/dev/null | head -1)"
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "$1: no window"
  for _ in $(seq 100); do
    sleep 0.1
    now="$(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')"
    if [[ "$now" == "$last" ]]; then ((++same >= 8)) && break; else same=0; fi
    last="$now"
  done
  read -r x y w h <<<"$now"
  # The bottom of the client: the status bar, as high as the first start measured it.
  local bar
  bar="$(awk '$1 == "status" { print $2 }' "$work/bar-height" 2>/dev/null)"
  bar="${bar:-$(awk '$1 == "status" { print $2 }' "$memory")}"
  import -window root -crop "${w}x${bar}+${x}+$((y + h - bar))" +repage -depth 8 "png:$work/bar-$1.png"
  echo "$now | $(grep '^board ' "$work/$1.out" | tail -1)"
  kill "$app"
  wait "$app" 2>/dev/null
}
same_as() {  # NAME LINE REFERENCE-LINE REFERENCE-NAME
  local line="$2"
  [[ "$line" == "$3" ]] || fail "$1: ended as '$line', not as '$3'"
  [[ "$(compare -metric AE "$work/bar-$1.png" "$work/bar-$4.png" null: 2>&1)" == 0 ]] ||
    fail "$1: the status bar looks different"
}

first="$(start first)"
[[ -s "$memory" ]] || fail "the first start kept no heights"
grep -qx 'status [0-9]*' "$memory" || fail "no status bar height kept: $(cat "$memory")"
kept="$(cat "$memory")"
echo "$kept" >"$work/bar-height"

same_as again "$(start again)" "$first" first
[[ "$(cat "$memory")" == "$kept" ]] || fail "heights that held were written again"

# Heights from fonts since changed: the window is fitted again at once.
sed -i -e 's/^status \([0-9]*\)/status 61/' -e 's/^menu \([0-9]*\) [0-9]*/menu \1 47/' "$memory"
same_as wrong "$(start wrong)" "$first" first
[[ "$(cat "$memory")" == "$kept" ]] || fail "wrong heights were not replaced: $(cat "$memory")"

printf 'garbage\0\377\n' >"$memory"
same_as garbage "$(start garbage)" "$first" first
[[ "$(cat "$memory")" == "$kept" ]] || fail "an unreadable file was not replaced"

# Under a window manager, whose frame refits the window once it arrives.
start_openbox
rm -f "$memory"
framed="$(start framed)"
[[ "$(cat "$memory")" == "$kept" ]] || fail "under openbox other heights were kept: $(cat "$memory")"
same_as framed-again "$(start framed-again)" "$framed" framed
# Here the window may end where the window manager put it while it was being
# refitted: only its size and layout are the same.
sed -i -e 's/^status \([0-9]*\)/status 9/' "$memory"
wrong_line="$(start framed-wrong)"
same_as framed-wrong "$(cut -d' ' -f3-4 <<<"$wrong_line") $(awk '{ print $NF, $(NF-3), $(NF-2) }' <<<"$wrong_line")" \
  "$(cut -d' ' -f3-4 <<<"$framed") $(awk '{ print $NF, $(NF-3), $(NF-2) }' <<<"$framed")" framed
echo "PASS"
