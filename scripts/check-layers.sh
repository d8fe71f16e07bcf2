#!/usr/bin/env bash
# Layers point down only: a folder may include its own headers and those of the
# folders below it, never a folder at its own level or above.
#   calendar <- core <- platform <- persons, chart, affinities, yearview <- app
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A permis=(
    [calendar]="calendar"
    [core]="calendar core"
    [platform]="calendar core platform"
    [persons]="calendar core platform persons"
    [chart]="calendar core platform chart"
    [affinities]="calendar core platform affinities"
    [yearview]="calendar core platform yearview"
    [app]="calendar core platform persons chart affinities yearview app"
)
fautes=0
for dossier in "${!permis[@]}"; do
    [ -d "src/$dossier" ] || continue
    while IFS=: read -r fichier _ inclusion; do
        cible=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$inclusion")
        if ! grep -qw "$cible" <<<"${permis[$dossier]}"; then
            echo "interdit : $fichier inclut $cible/ (le dossier $dossier ne voit que : ${permis[$dossier]})"
            fautes=1
        fi
    done < <(grep -Hn '#include "[a-z]*/' "src/$dossier" -r || true)
done
# The core library must not name Qt Widgets or printing.
if grep -rnE '#include <(QtWidgets|QtPrintSupport|QWidget|QDialog|QPrinter|QMessageBox|QApplication)' src/core src/calendar; then
    fautes=1
fi
[ "$fautes" -eq 0 ] && echo "Couches : aucune inclusion latérale ni montante."
exit "$fautes"
