#!/usr/bin/env bash
# Installs whatever Debian packages the build, the game and the tests need,
# then configures and builds. Fast and silent when everything is already there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config strace
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxkbcommon-dev libsdl2-dev
  libx11-dev libxcb1-dev libxcb-xinput-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils imagemagick fonts-dejavu-core python3 dbus-daemon
  weston qt6-wayland appstream desktop-file-utils lintian dpkg-dev file man-db groff-base
  pulseaudio
  at-spi2-core python3-pyatspi python3-gi
)

missing=()
for p in "${packages[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="${MAZEWEND_BUILD_DIR:-$here/build}"
build_type="${MAZEWEND_BUILD_TYPE:-RelWithDebInfo}"
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${MAZEWEND_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
