#!/usr/bin/env bash
# The files the desktop reads: the menu entry (no error, warning or hint), the
# software-centre description as the build made it (no error, warning or
# information; pedantic remarks are shown), and the manual pages (rendered
# by man without any warning). Argument: a configured build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
construction=${1:-build/ci}

sortie=$(desktop-file-validate resources/fr.cyclorelle.Cyclorelle.desktop 2>&1) || { echo "$sortie"; exit 1; }
if [ -n "$sortie" ]; then
    echo "$sortie"
    echo "Entrée de menu : remarques de desktop-file-validate." >&2
    exit 1
fi
echo "Entrée de menu : conforme."

appstreamcli validate --no-net --strict --pedantic "$construction/src/fr.cyclorelle.Cyclorelle.metainfo.xml"

for page in resources/man/cyclorelle.1 resources/man/*/cyclorelle.1; do
    avertissements=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$avertissements" ]; then
        echo "$avertissements"
        echo "Page de manuel $page : avertissements." >&2
        exit 1
    fi
done
echo "Pages de manuel : conformes."
