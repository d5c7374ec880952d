#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: a Release build laid out as a Debian game
# (/usr/games/mazewend, /usr/share/games/mazewend), with Debian's hardening
# flags, packed by `cpack -G DEB`; dependencies come from dpkg-shlibdeps.
# Usage: make-deb.sh [BUILD_DIR [OUTPUT_DIR]]   (defaults: build-deb, build-deb/packages)
# Prints the path of the .deb on its last line.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build-deb}"
out_dir="${2:-$build_dir/packages}"
umask 022

# CMake reads CXXFLAGS and LDFLAGS but not CPPFLAGS, which holds _FORTIFY_SOURCE.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMAZEWEND_DEBIAN_LAYOUT=ON -DBUILD_TESTING=OFF -DMAZEWEND_BUILD_BENCHMARKS=OFF \
  ${MAZEWEND_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)" >/dev/null
mkdir -p "$out_dir"
(cd "$build_dir" && cpack -G DEB -B "$out_dir" >/dev/null)
ls -t "$out_dir"/mazewend_*.deb | head -1
