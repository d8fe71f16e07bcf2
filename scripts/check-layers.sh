#!/usr/bin/env bash
# Layers point down only: a folder may include its own headers and those of the
# folders below it, never a folder at its own level or above.
#   calendar <- core <- platform <- persons, chart, affinities, yearview, reminders <- app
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
    [reminders]="calendar core platform reminders"
    [app]="calendar core platform persons chart affinities yearview reminders app"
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
# Inside the core, each folder is one concern. The shared helpers (commun) and
# the files and their formats (fichiers) stand on nothing else of the core, so
# a format can be read by a tool or a fuzz target alone; the windows' state
# (etat) stands on top: nothing else of the core includes it.
declare -A permisCoeur=(
    [commun]="commun"
    [fichiers]="commun fichiers"
    [personnes]="commun fichiers personnes"
    [calculs]="commun fichiers personnes calculs dessin"
    [dessin]="commun fichiers personnes calculs dessin"
    [etat]="commun fichiers personnes calculs dessin etat"
)
for dossier in "${!permisCoeur[@]}"; do
    while IFS=: read -r fichier _ inclusion; do
        cible=$(sed -E 's/.*#include "core\/([a-z]+)\/.*/\1/' <<<"$inclusion")
        if ! grep -qw "$cible" <<<"${permisCoeur[$dossier]}"; then
            echo "interdit : $fichier inclut core/$cible/ (core/$dossier ne voit que : ${permisCoeur[$dossier]})"
            fautes=1
        fi
    done < <(grep -Hn '#include "core/[a-z]*/' "src/core/$dossier" -r || true)
done
# Every file of the core lies in one of those folders.
if ls src/core/*.cpp src/core/*.h >/dev/null 2>&1; then
    echo "interdit : des fichiers à la racine de src/core (rangez-les dans un dossier)"
    fautes=1
fi
# The core library must not name Qt Widgets or printing.
if grep -rnE '#include <(QtWidgets|QtPrintSupport|QWidget|QDialog|QPrinter|QMessageBox|QApplication)' src/core src/calendar; then
    fautes=1
fi
[ "$fautes" -eq 0 ] && echo "Couches : aucune inclusion latérale ni montante."
exit "$fautes"
