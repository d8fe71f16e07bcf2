#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for building, testing and
# running Cyclorelle (python3-icalendar: the second, independent reader of the
# exported calendars in the tests; radicale and openssl: the contacts server
# of the synchronisation's tests and its certificates). Nothing is done when everything is already there.
set -euo pipefail

PAQUETS=(qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation cmake ninja-build g++ libgtest-dev
         libgmock-dev libbenchmark-dev libicu-dev xvfb xauth x11-utils clang-format clang libclang-rt-14-dev
         poppler-utils util-linux libxcb1-dev pkg-config libical-dev python3-icalendar
         appstream desktop-file-utils lintian dunst dbus-daemon man-db groff-base dpkg-dev file
         qt6-tools-dev qt6-l10n-tools radicale openssl qtkeychain-qt6-dev gnome-keyring libsecret-tools)

manquants=()
for p in "${PAQUETS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -eq 0 ]; then
    exit 0
fi
echo "Installation des paquets manquants : ${manquants[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${manquants[@]}"
