#!/usr/bin/env bash
# Render each tab of the app, as a user sees it after the first load, then its sheets, the
# list narrowed by a text and the favourites, into OUTDIR/*.png:
# the demo feed, a fixed position in Nantes, fresh settings, a virtual display with Mesa's
# software OpenGL. Builds first, like run.sh. --size WxH renders at another window size than
# the phone's 390x844 (1280x800 for a desktop).
set -euo pipefail
size=390x844
if [[ ${1:-} == --size ]]; then
  size=${2:-}
  shift 2 || true
fi
if [[ $# -ne 1 || ! $size =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "usage: scripts/screenshots.sh [--size WxH] OUTDIR" >&2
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

# Offline: no map tiles, so the map draws markers and circle on its plain background.
export DARUVEL_TILE_SERVER=
nantes=47.2184,-1.5536

shoot() {  # FILE, then app options
  local file=$1
  shift
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$build_dir/src/ui/daruvel" --demo --position "$nantes" --config-dir "$config" \
    --size "$size" --screenshot "$file" "$@"
  echo "$file"
}

names=(map list favorites settings)
for tab in 1 2 3 4; do
  shoot "$out/$tab-${names[tab - 1]}.png" --tab "$tab"
done

# The map's sheets, on stations of the same demo search picked with the CLI.
stations=$("$build_dir/tools/cli/daruvel-cli" --demo search --at "$nantes" --json --limit 0 \
  --any-age --show-shortages 2>/dev/null)
pick() { jq -r "[.stations[] | select($1)][0].id // empty" <<<"$stations"; }
cheapest=$(pick 'true')
motorway=$(pick '.is24h and .isHighway')
closed=$(pick '.open == false and (.is24h | not)')

shoot "$out/5-filters.png" --open filters
[[ -n $cheapest ]] && shoot "$out/6-map-detail.png" --open "detail:$cheapest"
[[ -n $motorway ]] && shoot "$out/7-detail-24h-motorway.png" --open "detail-large:$motorway"
if [[ -n $closed ]]; then
  shoot "$out/8-detail-closed.png" --open "detail-large:$closed"
else
  echo "no station of the demo search is closed now: no 8-detail-closed.png" >&2
fi

shoot "$out/9-list-narrowed.png" --tab 2 --open "list:Rezé"
[[ -n $cheapest ]] && shoot "$out/9b-list-detail.png" --tab 2 --open "pushed:$cheapest"
shoot "$out/10-place-search.png" --open "places:nan"

# Last, as the stars show on every screen from now on.
for id in "$cheapest" "$motorway"; do
  if [[ -n $id ]]; then
    "$build_dir/tools/cli/daruvel-cli" --config-dir "$config" favorites add "$id" >/dev/null
  fi
done
shoot "$out/11-favorites.png" --tab 3
