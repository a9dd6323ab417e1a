#!/usr/bin/env bash
# `daruvel-cli watch --once --notify` as the timer runs it: two alerts fire, the desktop is
# told of each on a private session bus, and choosing the first one's action opens its station
# in the app.
# Usage: notify_test.sh CLI EMULATOR RECORDING_SERVICE
set -euo pipefail
cli=$1 emulator=$2 recorder=$3

work=$(mktemp -d)
emulator_pid=
cleanup() {
  [[ -n $emulator_pid ]] && kill "$emulator_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

station() {  # ID E10_PRICE [ADDRESS_END, JSON-escaped]
  printf '{"id": %s, "geom": {"lon": -1.5536, "lat": 47.2184}, "cp": "44000", "ville": "NANTES",
           "adresse": "%s RUE DE LA PAIX%s", "e10_prix": %s, "e10_maj": "2026-12-15T08:40:00+00:00"}' \
    "$1" "${1: -1}" "${3:-}" "$2"
}
# The second station's address would be markup, a NUL and a line of its own in a body.
hostile=' <a href=x>ici</a> & \u0000\r\nFIN'
cat >"$work/timeline.json" <<JSON
[{"from": "2026-12-15T08:00:00Z",
  "records": [$(station 44000001 1.739), $(station 44000002 1.719 "$hostile")]}]
JSON

"$emulator" --timeline "$work/timeline.json" --now 2026-12-15T09:05:00Z >"$work/emulator.out" &
emulator_pid=$!
for _ in $(seq 100); do
  [[ $(wc -l <"$work/emulator.out") -ge 2 ]] && break
  sleep 0.1
done
feed_url=$(sed -n 2p "$work/emulator.out")
[[ -n $feed_url ]] || { echo "the emulator did not start" >&2; exit 1; }

# The app as the notification's action starts it: it only notes how it was asked to open.
mkdir "$work/bin"
cat >"$work/bin/daruvel" <<'SH'
#!/bin/sh
echo "$@" >>"$DARUVEL_OPENED"
SH
chmod +x "$work/bin/daruvel"

export DARUVEL_DATA_DIR=$work/data DARUVEL_CONFIG_DIR=$work/config DARUVEL_OPENED=$work/opened
"$cli" alerts add station 44000001 --fuel e10 --below 1.75 >/dev/null
"$cli" alerts add station 44000002 --fuel e10 --below 1.75 >/dev/null

export cli feed_url recorder work
timeout 60 dbus-run-session -- bash -c '
  set -euo pipefail
  "$recorder" "$work/notifications.jsonl" &
  trap "kill $!" EXIT
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications |
      grep -q "boolean true" && break
    sleep 0.1
  done
  PATH=$work/bin:$PATH "$cli" watch --once --notify --now 2026-12-15T09:05:00Z \
    --feed-url "$feed_url" >"$work/watch.out"
'

# The app is started detached: give it a moment to note its arguments.
for _ in $(seq 50); do
  [[ -s $work/opened ]] && break
  sleep 0.1
done

failures=0
expect() {  # WHAT EXPECTED GOT
  if [[ $2 != "$3" ]]; then
    printf 'FAIL %s:\n  expected %s\n  got      %s\n' "$1" "$2" "$3" >&2
    failures=$((failures + 1))
  fi
}
expect "notifications sent" 2 "$(wc -l <"$work/notifications.jsonl")"
first=$(head -1 "$work/notifications.jsonl")
expect "first notification" \
  '{"actions":["default","Voir la station"],"appIcon":"daruvel","appName":"Daruvel","body":"1 Rue De La Paix, 44000 Nantes\nSP95-E10 sous 1,750 € à la station 44000001","expireTimeout":-1,"hints":{"desktop-entry":"org.daruvel.Daruvel"},"replacesId":0,"summary":"SP95-E10 à 1,739 €"}' \
  "$first"
expect "second summary" '"summary":"SP95-E10 à 1,719 €"' \
  "$(grep -o '"summary":"[^"]*"' <(sed -n 2p "$work/notifications.jsonl"))"
expect "second body, escaped for the notification markup" \
  '"body":"2 Rue De La Paix &lt;A Href=X&gt;Ici&lt;/A&gt; &amp;  Fin, 44000 Nantes\nSP95-E10 sous 1,750 € à la station 44000002"' \
  "$(grep -o '"body":"[^"]*"' <(sed -n 2p "$work/notifications.jsonl"))"
expect "the app opened on the chosen station only" "--open detail:44000001" "$(cat "$work/opened")"
expect "what fired, printed" 2 "$(wc -l <"$work/watch.out")"

# Without a notification service nobody is told: the alert stays pending, stderr says why, and
# the next check tries again. An output that cannot be written keeps it pending too; once
# written it is reported, and only once.
"$cli" alerts add station 44000001 --fuel e10 --below 1.80 >/dev/null
watch_at() {  # MINUTE [watch's options]: exit status, out and err in $work/watch.*
  local minute=$1
  shift
  status=0
  "$cli" watch --once --now "2026-12-15T09:${minute}:00Z" --feed-url "$feed_url" "$@" \
    >"$work/watch.out" 2>"$work/watch.err" || status=$?
}
for minute in 10 11; do
  DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus watch_at "$minute" --notify
  expect "exit status without a bus at $minute" 1 "$status"
  expect "nothing reported without a bus at $minute" 0 "$(wc -l <"$work/watch.out")"
  grep -q "pas de notification" "$work/watch.err" ||
    { echo "FAIL no reason given at $minute" >&2; failures=$((failures + 1)); }
  grep -q "Alerte 3 non signalée" "$work/watch.err" ||
    { echo "FAIL alert 3 not said pending at $minute" >&2; failures=$((failures + 1)); }
done
status=0
"$cli" watch --once --now 2026-12-15T09:12:00Z --feed-url "$feed_url" >/dev/full \
  2>"$work/watch.err" || status=$?
expect "exit status on a full output" 1 "$status"
watch_at 13
expect "reported once written" \
  "Alerte 3 : SP95-E10 à 1,739 € · 1 Rue De La Paix, 44000 Nantes (SP95-E10 sous 1,800 € à la station 44000001)" \
  "$(cat "$work/watch.out")"
watch_at 14
expect "then no more" "" "$(cat "$work/watch.out")"

((failures == 0)) && echo "the desktop was told"
exit $((failures > 0))
