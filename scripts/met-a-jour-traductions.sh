#!/bin/sh
# Brings the catalogues of translations/ up to date with the texts of src/:
# new texts come in unfinished, texts gone are dropped. The translations are
# then written in each file (Qt Linguist, or by hand) before committing; a
# test refuses a catalogue with an unfinished or obsolete entry.
set -eu
racine=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate6 || command -v lupdate || true)
[ -n "$lupdate" ] || [ ! -x /usr/lib/qt6/bin/lupdate ] || lupdate=/usr/lib/qt6/bin/lupdate
if [ -z "$lupdate" ]; then
    echo "met-a-jour-traductions : lupdate manque (paquet qt6-l10n-tools)." >&2
    exit 1
fi
cd "$racine"
for ts in translations/cyclorelle_*.ts; do
    # TexteLigne: the command line's translate(), usable before the application exists.
    "$lupdate" -silent -locations none -no-obsolete -source-language fr_FR \
        -tr-function-alias translate+=TexteLigne src -ts "$ts"
done
