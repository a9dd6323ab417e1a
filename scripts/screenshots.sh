#!/usr/bin/env bash
# Render each tab of the app, as a user sees it after the first load, into OUTDIR/*.png:
# the demo feed, a fixed position in Nantes, fresh settings, a virtual display with Mesa's
# software OpenGL. Builds first, like run.sh.
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: scripts/screenshots.sh OUTDIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}
export DARUVEL_BUILD_DIR=$build_dir
out=$1

"$root/scripts/build.sh" >&2
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

names=(map list favorites settings)
for tab in 1 2 3 4; do
  file="$out/$tab-${names[tab - 1]}.png"
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build_dir/src/ui/daruvel" --demo --position 47.2184,-1.5536 --config-dir "$config" \
    --tab "$tab" --screenshot "$file"
  echo "$file"
done
