#!/usr/bin/env bash
# Configure and build into build/ (or $DARUVEL_BUILD_DIR). Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}

"$root/scripts/install-deps.sh"
werror=OFF
[[ -n "${CI:-}" ]] && werror=ON
cmake -S "$root" -B "$build_dir" -G Ninja -DDARUVEL_WERROR=$werror "$@" >/dev/null
cmake --build "$build_dir"
