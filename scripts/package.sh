#!/usr/bin/env bash
# Build the Release .deb of the three programs into build/package-release (or
# $DARUVEL_PACKAGE_BUILD_DIR) and print its path. Install it with
#   sudo apt-get install ./build/package-release/daruvel_*.deb
# Extra arguments go to CMake, e.g. -DDARUVEL_HOMEPAGE_URL=https://...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_PACKAGE_BUILD_DIR:-$root/build/package-release}

"$root/scripts/install-deps.sh"
# Tests and benchmarks are built and run by scripts/test.sh, not shipped.
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DDARUVEL_BUILD_TESTS=OFF -DDARUVEL_BUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build_dir"
rm -f "$build_dir"/daruvel_*.deb
(cd "$build_dir" && cpack -G DEB >&2)
ls "$build_dir"/daruvel_*.deb
