#!/usr/bin/env bash
# Install what is missing, build everything and run every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}

"$root/scripts/build.sh" "$@"
ctest --test-dir "$build_dir" --output-on-failure -j2
