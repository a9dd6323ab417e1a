#!/usr/bin/env bash
# The alert timer's units land where the systemd user manager looks for them, for a home
# install and for the package's /usr, and the service runs the program where it was put.
# Usage: user_units_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {  # PREFIX UNITS_DIR (both under $work)
  local prefix=$1 units=$2
  DESTDIR=$work/root cmake --install "$build" --component alert_timer --prefix "$prefix" >/dev/null
  for unit in daruvel-alerts.service daruvel-alerts.timer; do
    [[ -f $work/root$units/$unit ]] ||
      { echo "FAIL $unit not in $units for $prefix" >&2; failures=$((failures + 1)); }
  done
  grep -qx "ExecStart=$prefix/bin/daruvel-cli --quiet watch --once --notify" \
    "$work/root$units/daruvel-alerts.service" ||
    { echo "FAIL ExecStart for $prefix" >&2; failures=$((failures + 1)); }
}
check "$work/home/.local" "$work/home/.local/share/systemd/user"
check /usr /usr/lib/systemd/user
exit $((failures > 0))
