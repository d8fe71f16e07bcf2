#!/bin/sh
# Runs a test program inside a private session bus with a real secret service
# (gnome-keyring-daemon, its keyring unlocked in a temporary home), so that
# the program's password goes where a desktop user's would. Without
# dbus-run-session or gnome-keyring-daemon, the program runs as it is and
# its keyring tests say why they skip.
set -eu
for outil in dbus-run-session gnome-keyring-daemon; do
    if ! command -v "$outil" >/dev/null 2>&1; then
        echo "avec-trousseau : $outil absent, le trousseau n'est pas lancé"
        exec "$@"
    fi
done
maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT
mkdir -p "$maison/run"
chmod 700 "$maison/run"
statut=0
HOME="$maison" XDG_DATA_HOME="$maison/donnees" XDG_CONFIG_HOME="$maison/config" XDG_RUNTIME_DIR="$maison/run" \
    dbus-run-session -- sh -c '
    printf "cyclorelle-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    CYC_TROUSSEAU=gnome-keyring "$@"
' sh "$@" || statut=$?
exit $statut
