#!/usr/bin/env bash
# Render each tab of the app, as a user sees it after the first load, then its sheets, the
# list narrowed by a text and the favourites with price alerts, into PNG files:
# the demo feed, a fixed position in Nantes, fresh settings, a virtual display with Mesa's
# software OpenGL. Builds first, like run.sh. By default every window it is made for, in the
# light and the dark scheme: OUTDIR/{phone,tablet,desktop}-{light,dark}/*.png (phone 390x844,
# tablet 800x1280, desktop 1280x800). --size WxH renders one window size into OUTDIR, --dark
# in the dark scheme, --controls desktop|phone in that controls style (else the one the window's
# size takes: the phone's below 600 pixels wide, the desktop's above).
set -euo pipefail
size=
dark=()
controls=()
while [[ $# -gt 1 ]]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --dark) dark=(--dark); shift ;;
    --controls) controls=(--controls "$2"); shift 2 ;;
    *) break ;;
  esac
done
if [[ $# -ne 1 || ( -n $size && ! $size =~ ^[0-9]+x[0-9]+$ ) ]]; then
  echo "usage: scripts/screenshots.sh [--size WxH] [--dark] [--controls desktop|phone] OUTDIR" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}
export DARUVEL_BUILD_DIR=$build_dir

"$root/scripts/build.sh" >&2

# Offline: the demo's maps draw the emulator's stand-in tiles, cached apart from the user's.
unset DARUVEL_TILE_SERVER
export XDG_CACHE_HOME=$build_dir/screenshots-cache
nantes=47.2184,-1.5536

render() {  # OUTDIR SIZE, then app options (--dark)
  local out=$1 size=$2
  shift 2
  local scheme=("$@")
  mkdir -p "$out"
  local config data
  config=$(mktemp -d)
  data=$(mktemp -d)

  shoot() {  # FILE, then app options
    local file=$1
    shift
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1400x24" \
      "$build_dir/src/ui/daruvel" --demo --position "$nantes" --config-dir "$config" \
      --data-dir "$data" --size "$size" "${scheme[@]}" "${controls[@]}" --screenshot "$file" "$@"
    echo "$file"
  }

  names=(map list route favorites settings)
  for tab in 1 2 3 4 5; do
    shoot "$out/$tab-${names[tab - 1]}.png" --tab "$tab"
  done

  # The map's sheets, on stations of the same demo search picked with the CLI.
  stations=$("$build_dir/tools/cli/daruvel-cli" --demo search --at "$nantes" --json --limit 0 \
    --any-age --show-shortages 2>/dev/null)
  pick() { jq -r "[.stations[] | select($1)][0].id // empty" <<<"$stations"; }
  cheapest=$(pick 'true')
  motorway=$(pick '.is24h and .isHighway')
  closed=$(pick '.open == false and (.is24h | not)')

  shoot "$out/5b-filters.png" --open filters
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
  # A station outside the search, fetched by its id, as a price alert's notification opens it.
  paris=$("$build_dir/tools/cli/daruvel-cli" --demo search --at 48.8566,2.3522 --json --limit 1 \
    2>/dev/null | jq -r '.stations[0].id // empty')
  [[ -n $paris ]] && shoot "$out/10b-detail-by-id.png" --open "detail:$paris"
  shoot "$out/10c-trip.png" --tab 3 --open "trip:nantes;angers"
  shoot "$out/10d-trip-not-found.png" --tab 3 --open "trip:nantes;nulle-part"

  # Last, as the stars show on every screen from now on.
  for id in "$cheapest" "$motorway"; do
    if [[ -n $id ]]; then
      "$build_dir/tools/cli/daruvel-cli" --config-dir "$config" favorites add "$id" >/dev/null
    fi
  done
  # With price alerts under them: one on a station, one around Nantes.
  if [[ -n $cheapest ]]; then
    "$build_dir/tools/cli/daruvel-cli" --demo --data-dir "$data" alerts add station "$cheapest" \
      --fuel gazole --below 1.65 >/dev/null
  fi
  "$build_dir/tools/cli/daruvel-cli" --demo --data-dir "$data" alerts add area --at "$nantes" \
    --radius 10 --fuel e10 --below 1.7 >/dev/null
  shoot "$out/11-favorites.png" --tab 4
  rm -rf "$config" "$data"
}

if [[ -n $size ]]; then
  render "$1" "$size" "${dark[@]}"
  exit 0
fi
for form in phone:390x844 tablet:800x1280 desktop:1280x800; do
  render "$1/${form%%:*}-light" "${form#*:}"
  render "$1/${form%%:*}-dark" "${form#*:}" --dark
done
