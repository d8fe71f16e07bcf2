#!/usr/bin/env bash
# The Debian package of a build folder: made by CPack, checked by lintian (no
# error; warnings are shown), installed with apt, started from where it
# installs, its help file found from there, then removed with its
# configuration, leaving none of its files under /usr. Runs as root (CI) or
# through sudo. Argument: a configured and built folder.
set -euo pipefail
cd "$(dirname "$0")/.."
construction=$(realpath "${1:-build/ci}")
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

rm -f "$construction"/cyclorelle_*.deb
(cd "$construction" && cpack -G DEB >/dev/null)
paquet=$(ls "$construction"/cyclorelle_*.deb)
echo "Paquet : $paquet"
lintian --fail-on error --display-info "$paquet"

# Whatever an earlier run left is replaced.
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y -q --reinstall "$paquet" >/dev/null
fichiers=$(dpkg-deb --fsys-tarfile "$paquet" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$')

# A user of our own, so that no settings of the machine's users are touched.
maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT
# With --version the program answers and ends, with no display.
set +e
version=$(HOME="$maison" XDG_DATA_HOME="" DISPLAY="" QT_QPA_PLATFORM="" timeout 10 /usr/bin/cyclorelle --version 2>&1)
statut=$?
set -e
if [ $statut -ne 0 ] || ! grep -q '^Cyclorelle 2\.0' <<<"$version"; then
    echo "$version"
    echo "Le programme installé n'a pas répondu à --version (code $statut)." >&2
    exit 1
fi
echo "Programme installé : $version"
# An SVG picture needs the printing module, opened from where it installs.
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anne\r\nN:;Anne;;;\r\nBDAY:1990-02-01\r\nEND:VCARD\r\n' >"$maison/anne.vcf"
set +e
image=$(cd "$maison" && HOME="$maison" XDG_DATA_HOME="" DISPLAY="" QT_QPA_PLATFORM="" timeout 20 /usr/bin/cyclorelle \
    --importe "$maison/anne.vcf" 2>&1 && HOME="$maison" XDG_DATA_HOME="" DISPLAY="" QT_QPA_PLATFORM="" \
    timeout 20 /usr/bin/cyclorelle --image courbes --personne Anne --depuis 2004-05 --sortie "$maison/anne.svg" 2>&1)
statut=$?
set -e
if [ $statut -ne 0 ] || ! head -c 5 "$maison/anne.svg" 2>/dev/null | grep -q '<?xml'; then
    echo "$image"
    echo "Le programme installé n'a pas dessiné d'image SVG (code $statut)." >&2
    exit 1
fi
echo "Image SVG dessinée par le module d'impression installé."
# The installed program finds its network module: a synchronisation with a
# port where nothing listens fails on the connection, not on the module.
printf 'x\n' >"$maison/mdp" && chmod 600 "$maison/mdp"
set +e
synchro=$(HOME="$maison" XDG_DATA_HOME="" timeout 20 /usr/bin/cyclorelle --synchronise \
    --serveur http://127.0.0.1:9/ --utilisateur x --mot-de-passe-fichier "$maison/mdp" 2>&1)
set -e
if ! grep -q 'refuse la connexion' <<<"$synchro"; then
    echo "$synchro"
    echo "Le programme installé ne trouve pas son module réseau." >&2
    exit 1
fi
echo "Module réseau trouvé."
# The lookup of the program, on the installed tree (the test is skipped
# without CYC_INSTALLE, so a pass must show one test passed, none skipped).
aide=$(CYC_INSTALLE=/usr/bin QT_QPA_PLATFORM=offscreen "$construction/tests/test_app" \
    --gtest_filter='EmplacementAideInstalle.*' 2>&1) || { echo "$aide"; exit 1; }
if ! grep -q '\[  PASSED  \] 1 test' <<<"$aide" || grep -q SKIPPED <<<"$aide"; then
    echo "$aide"
    echo "Fichier d'aide installé introuvable." >&2
    exit 1
fi
echo "Fichier d'aide trouvé dans /usr/share/cyclorelle."

$SUDO apt-get remove --purge -y -q cyclorelle >/dev/null
restants=0
while read -r f; do
    if [ -e "$f" ]; then
        echo "Reste après suppression : $f" >&2
        restants=1
    fi
done <<<"$fichiers"
for d in /usr/share/cyclorelle /usr/share/doc/cyclorelle; do
    [ ! -e "$d" ] || { echo "Reste après suppression : $d" >&2; restants=1; }
done
[ $restants -eq 0 ]
echo "Paquet : installé, démarré, supprimé sans reste."
