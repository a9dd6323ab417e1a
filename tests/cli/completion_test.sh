#!/usr/bin/env bash
# The bash completion of daruvel-cli: what it offers after each command line.
# Usage: completion_test.sh COMPLETION_SCRIPT
set -uo pipefail
source "$1"

failures=0
expect() {  # "COMMAND LINE, the last word being completed", then the expected offers
    local line=$1 expected=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _daruvel_cli
    local got="${COMPREPLY[*]}"
    if [[ $got != "$expected" ]]; then
        echo "FAIL '$line': expected '$expected', got '$got'" >&2
        failures=$((failures + 1))
    fi
}

expect "daruvel-cli s" "search stations settings"
expect "daruvel-cli --demo se" "search settings"
expect "daruvel-cli search --fuel " "gazole sp95 e10 sp98 e85 gplc"
expect "daruvel-cli search --fuel sp" "sp95 sp98"
expect "daruvel-cli search --sort f" "fullTank"
expect "daruvel-cli search --road h" "highway"
expect "daruvel-cli search --at 47.2,-1.5 --only" "--only-24h"
expect "daruvel-cli search --near " ""
expect "daruvel-cli r" "route"
expect "daruvel-cli route --from paris --cor" "--corridor"
expect "daruvel-cli route --corridor " ""
expect "daruvel-cli route --road " "all road highway"
expect "daruvel-cli --config-dir search --j" ""
expect "daruvel-cli --config-dir /tmp search --j" "--json"
expect "daruvel-cli stations --ids 1,2 --" "--ids --fuel --now --json --limit --demo --feed-url --config-dir --data-dir --timeout --quiet --help --version"
expect "daruvel-cli favorites " "list add remove --help -h"
expect "daruvel-cli favorites list --fuel e10 --j" "--json"
expect "daruvel-cli settings set " "fuel tank consumption"
expect "daruvel-cli settings set fuel e" "e10 e85"
expect "daruvel-cli settings set tank " ""
expect "daruvel-cli favorites add --h" "--help"
expect "daruvel-cli --q" "--quiet"
expect "daruvel-cli a" "alerts"
expect "daruvel-cli alerts add " "station area restock --help -h"
expect "daruvel-cli alerts add station 44000001 --fuel e10 --b" "--below"
expect "daruvel-cli alerts add area --near nantes --r" "--radius"
expect "daruvel-cli alerts add restock 44000001 --fuel " "gazole sp95 e10 sp98 e85 gplc"
expect "daruvel-cli alerts e" "enable"
expect "daruvel-cli watch --interval 30 --not" "--notify"
expect "daruvel-cli --timeout 5 search --now 2026 --j" "--json"

((failures == 0)) && echo "all completions as expected"
exit $((failures > 0))
