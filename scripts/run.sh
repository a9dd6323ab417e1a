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
  "$root/scripts/build.sh" >&2
  exec "$build_dir/tools/cli/daruvel-cli" "$@"
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'MESSAGE'
daruvel : aucun affichage graphique ($DISPLAY et $WAYLAND_DISPLAY sont vides).
La même recherche est disponible en ligne de commande, par exemple :
  scripts/run.sh cli search --demo --at 47.2184,-1.5536
MESSAGE
  exit 1
fi

"$root/scripts/build.sh" >&2
exec "$build_dir/src/ui/daruvel" "$@"
