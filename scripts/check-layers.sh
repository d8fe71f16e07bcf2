#!/usr/bin/env bash
# Layers point down only: a folder may include its own headers and those of the
# folders below it, never a folder at its own level or above.
#   calendrier <- noyau <- plateforme <- personnes, courbes, affinites, annorama, rappels <- application
#   plateforme <- synchro <- application
# The printing module (impression) stands on the platform and is opened by it
# at run time: nothing includes it.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A permis=(
    [calendrier]="calendrier"
    [noyau]="calendrier noyau"
    [plateforme]="calendrier noyau plateforme"
    [personnes]="calendrier noyau plateforme personnes"
    [courbes]="calendrier noyau plateforme courbes"
    [affinites]="calendrier noyau plateforme affinites"
    [annorama]="calendrier noyau plateforme annorama"
    [rappels]="calendrier noyau plateforme rappels"
    [impression]="calendrier noyau plateforme impression"
    [synchro]="calendrier noyau plateforme synchro"
    [application]="calendrier noyau plateforme personnes courbes affinites annorama rappels synchro application"
)
fautes=0
# verifie RACINE PERMIS: each folder under RACINE includes from RACINE only
# the folders its entry in the associative array PERMIS names.
verifie() {
    local racine=$1
    local -n regles=$2
    local dossier fichier inclusion cible
    for dossier in "${!regles[@]}"; do
        [ -d "src/$racine$dossier" ] || continue
        while IFS=: read -r fichier _ inclusion; do
            cible=$(sed -E "s|.*#include \"$racine([a-z]+)/.*|\\1|" <<<"$inclusion")
            if ! grep -qw "$cible" <<<"${regles[$dossier]}"; then
                echo "interdit : $fichier inclut $racine$cible/ ($racine$dossier ne voit que : ${regles[$dossier]})"
                fautes=1
            fi
        done < <(grep -Hn "#include \"$racine[a-z]*/" "src/$racine$dossier" -r || true)
    done
}
verifie "" permis
# Inside the core, each folder is one concern. The shared helpers (commun) and
# the files and their formats (fichiers) stand on nothing else of the core, so
# a format can be read by a tool or a fuzz target alone; the computations
# (calculs) draw nothing: the drawing (dessin) stands on them, never the
# reverse; the windows' state (etat) stands on top: nothing else of the core
# includes it.
declare -A permisCoeur=(
    [commun]="commun"
    [fichiers]="commun fichiers"
    [personnes]="commun fichiers personnes"
    [calculs]="commun fichiers personnes calculs"
    [dessin]="commun fichiers personnes calculs dessin"
    [etat]="commun fichiers personnes calculs dessin etat"
)
verifie "noyau/" permisCoeur
# Every file of the core lies in one of those folders.
if ls src/noyau/*.cpp src/noyau/*.h >/dev/null 2>&1; then
    echo "interdit : des fichiers à la racine de src/noyau (rangez-les dans un dossier)"
    fautes=1
fi
# The core library must not name Qt Widgets or printing.
if grep -rnE '#include <(QtWidgets|QtPrintSupport|QWidget|QDialog|QPrinter|QMessageBox|QApplication)' src/noyau src/calendrier; then
    fautes=1
fi
# The run's files have one owner (noyau/personnes/RegistrePersonnes): the person
# file's reader and writer and the lock are named nowhere else.
if grep -rnwE 'FichierPersonnes|Verrou' src --include='*.cpp' --include='*.h' |
    grep -vE '^src/noyau/(personnes|fichiers)/'; then
    echo "interdit : le fichier des personnes et le verrou ne se touchent que par RegistrePersonnes"
    fautes=1
fi
[ "$fautes" -eq 0 ] && echo "Couches : aucune inclusion latérale ni montante."
exit "$fautes"
