#!/usr/bin/env bash
# Configure and build into build/ (or $DARUVEL_BUILD_DIR). Extra arguments go to CMake.
# DARUVEL_BUILD_TARGETS="a b" builds only those targets (and what they need).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}

"$root/scripts/install-deps.sh"
# Warnings fail the build in CI; elsewhere the tree keeps what it was configured with, so
# switching between scripts never forces a full rebuild.
options=()
[[ -n "${CI:-}" ]] && options+=(-DDARUVEL_WERROR=ON)
cmake -S "$root" -B "$build_dir" -G Ninja "${options[@]}" "$@" >/dev/null
# Paths relative to the checkout, and debug information not tied to the build folder, so that
# another clone's build finds the same objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
targets=()
for target in ${DARUVEL_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build_dir" "${targets[@]}"
