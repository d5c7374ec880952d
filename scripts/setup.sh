#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whatever Debian packages are missing, then configures and builds.
# Fast and silent when everything is already there.
#   setup.sh        everything: the game, its tests and its benchmarks
#   setup.sh play   only what building and playing the game need
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-all}"
[[ "$mode" == all || "$mode" == play ]] || { echo "usage: $0 [play]" >&2; exit 2; }

# Building and playing: the compiler, Qt 6 with its Wayland platform and its
# translation tools and catalogues, SDL2's headers (the game opens SDL itself
# when it first needs it), XCB, and for speaking to a Wayland compositor
# directly Qt's platform headers and wayland-client's (Qt's plugin loads the
# library).
play_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxkbcommon-dev libsdl2-dev
  libx11-dev libxcb1-dev libxcb-xinput-dev
  qt6-wayland qt6-base-private-dev libwayland-dev
)

# The tests and benchmarks besides: GoogleTest, Google Benchmark, the X and
# Wayland sessions the end-to-end tests drive, and the package checks.
packages=(
  strace clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils imagemagick fonts-dejavu-core python3 dbus-daemon
  weston appstream desktop-file-utils lintian dpkg-dev file man-db groff-base
  pulseaudio
  at-spi2-core python3-pyatspi python3-gi
  # The desktops players have, each started by its own end-to-end test: GNOME's,
  # KDE's (with its Breeze frame) and Xfce's window managers, a tiling one on
  # X11 and one on Wayland, and the compositors' own tools the tests ask.
  mutter kwin-x11 kwin-wayland breeze xfwm4 i3-wm sway xwayland wmctrl
)

if [[ "$mode" == play ]]; then
  packages=("${play_packages[@]}")
  build_options=(-DBUILD_TESTING=OFF -DMAZEWEND_BUILD_BENCHMARKS=OFF)
else
  packages=("${play_packages[@]}" "${packages[@]}")
  build_options=(-DBUILD_TESTING=ON -DMAZEWEND_BUILD_BENCHMARKS=ON)
fi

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
cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${build_options[@]}" ${MAZEWEND_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
