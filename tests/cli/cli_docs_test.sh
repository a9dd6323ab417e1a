#!/usr/bin/env bash
# The manual and the bash completion keep up with the program: every option any command's
# --help lists is in both, and the manual renders without a groff warning.
# Usage: cli_docs_test.sh CLI MANUAL COMPLETION
set -euo pipefail
cli=$1 manual=$2 completion=$3

warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
  echo "the manual renders with warnings:" >&2
  echo "$warnings" >&2
  exit 1
fi

help=$(for command in "" search route stations "favorites list" "favorites add" settings \
  "settings set" alerts "alerts add station" "alerts add area" "alerts add restock" "alerts list" \
  watch; do
  # shellcheck disable=SC2086
  "$cli" $command --help
done)
mapfile -t options < <(grep -oE -- '(^|[ ,])--?[a-z][a-z0-9-]*' <<<"$help" | tr -d ' ,' | sort -u)
[[ ${#options[@]} -gt 10 ]] || { echo "read too few options from --help: ${options[*]}" >&2; exit 1; }

manual_text=$(sed 's/\\-/-/g' "$manual")  # roff writes a hyphen as \-
missing=0
for option in "${options[@]}"; do
  pattern="(^|[^a-z-])$option([^a-z-]|\$)"
  if ! grep -qE -- "$pattern" <<<"$manual_text"; then
    echo "not in the manual: $option" >&2
    missing=1
  fi
  if ! grep -qE -- "$pattern" "$completion"; then
    echo "not in the completion: $option" >&2
    missing=1
  fi
done
exit $missing
