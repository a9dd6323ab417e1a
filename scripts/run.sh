#!/usr/bin/env bash
# Install what is missing, build, and start the app with the given arguments, e.g.
#   scripts/run.sh --demo
#   scripts/run.sh cli search --demo --at 47.2184,-1.5536   (the command-line tool instead)
# Build output goes to stderr, so the CLI's own output stays clean on stdout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${DARUVEL_BUILD_DIR:-$root/build/main}
export DARUVEL_BUILD_DIR=$build_dir

if [[ "${1:-}" == cli ]]; then
  shift
  DARUVEL_BUILD_TARGETS=daruvel-cli "$root/scripts/build.sh" >&2
  exec "$build_dir/tools/cli/daruvel-cli" "$@"
fi

# Without a display, the same first search in the terminal: the app's feed options carry
# over, its position becomes --at, and without one it starts around Paris like the app.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cli_args=(search)
  center=(--near paris)
  while [[ $# -gt 0 ]]; do
    case $1 in
      --demo) cli_args+=(--demo) ;;
      --feed-url | --config-dir) cli_args+=("$1" "$2"); shift ;;
      --position) center=(--at "$2"); shift ;;
      --feed-url=* | --config-dir=*) cli_args+=("$1") ;;
      --position=*) center=(--at "${1#--position=}") ;;
    esac
    shift
  done
  echo "daruvel : aucun affichage graphique, la même recherche en ligne de commande :" >&2
  DARUVEL_BUILD_TARGETS=daruvel-cli "$root/scripts/build.sh" >&2
  exec "$build_dir/tools/cli/daruvel-cli" "${cli_args[@]}" "${center[@]}"
fi

# Only what the app needs: the tests wait for scripts/test.sh.
DARUVEL_BUILD_TARGETS=daruvel "$root/scripts/build.sh" >&2
exec "$build_dir/src/ui/daruvel" "$@"
