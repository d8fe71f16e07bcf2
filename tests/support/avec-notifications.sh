#!/bin/sh
# Runs a test program inside a private session bus, with a real notification
# server (dunst) on a virtual display, so that the program's notifications go
# where a user's would and the test reads back what the server received.
# Without dbus-run-session, dunst or xvfb-run, the program runs as it is and
# its notification tests say why they skip.
set -eu
reglages="$(cd "$(dirname "$0")" && pwd)/dunstrc"
for outil in dbus-run-session dunst dunstctl xvfb-run; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "avec-notifications : $outil absent, le serveur de notifications n'est pas lancé"
        exec "$@"
    fi
done
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    reglages=$1
    shift
    dunst -config "$reglages" >/dev/null 2>&1 &
    serveur=$!
    # Bounded wait for the server to take its name on the bus.
    i=0
    while [ $i -lt 100 ] && ! dunstctl is-paused >/dev/null 2>&1; do
        sleep 0.1
        i=$((i + 1))
    done
    statut=0
    CYC_SERVEUR_NOTIFICATIONS=dunst "$@" || statut=$?
    kill $serveur 2>/dev/null || true
    exit $statut
' sh "$reglages" "$@"
