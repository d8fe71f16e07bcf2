#!/usr/bin/env bash
# Where the start-up goes: counts the instructions of Cyclorelle (1,000
# persons, a settings file after a calculation) and of the bare Qt program
# from the process's start until the program is idle with its window shown,
# under valgrind's callgrind on a virtual display, and prints them by phase.
# Instructions, not milliseconds: the counts are the same from one run to the
# next whatever else the machine does, so a change is measured even on a busy
# machine. bench/demarrage.sh gives the times.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
command -v valgrind >/dev/null || { echo "valgrind manque" >&2; exit 1; }
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCYC_TESTS=OFF -DCYC_BENCH=ON >/dev/null
cmake --build build/bench -j2 --target cyclorelle aide nu >/dev/null

racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
mkdir -p "$racine/cas" "$racine/maison" "$racine/execution"
chmod 700 "$racine/execution"
cp build/bench/src/cyclorelle build/bench/src/cyclorelle.HLP "$racine/cas/"
python3 - "$racine/cas" <<'EOF'
import random, sys
random.seed(42)
prenoms = ["Zoé", "Élise", "Jean-Marc", "Anaïs", "Paul", "Jérôme", "Hélène", "Noël", "François", "Chloé", "Maël", "Inès"]
lignes = [f"{random.choice(prenoms)}{random.randrange(1000000)} né(e) le "
          f"{random.randint(1, 28):02d}/{random.randint(1, 12):02d}/{random.randint(1900, 2019)}" for _ in range(1000)]
dossier = sys.argv[1]
open(f"{dossier}/cyclorelle.DAT", "wb").write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))
open(f"{dossier}/cyclorelle.ini", "wb").write(
    ("[Form1]\r\nGauche=100\r\nHaut=80\r\nLargeur=632\r\nHauteur=339\r\nTitre=Cyclorelle\r\nAide_Visible=1\r\n"
     "Fen_Tjrs_Vis=0\r\n[Fperiode]\r\nMois=3\r\nAnnee=2026\r\ndernier_jour=31\r\nDateCalcul=01/03/2026\r\n"
     "DateIndividu=14/07/1980\r\nPrenom=Hélène\r\nLeMois=de mars 2026\r\n").encode("cp1252"))
EOF

export HOME="$racine/maison" XDG_RUNTIME_DIR="$racine/execution" QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER
# The program is stopped by a stop request once idle; the count taken before
# its end (the first part callgrind writes) is the start-up alone.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    timeout -s TERM 30 valgrind --tool=callgrind --dump-before='cyc::Application::~Application*' \
        --callgrind-out-file='$racine/cyc' '$racine/cas/cyclorelle' 2>/dev/null || true
    timeout -s TERM 30 valgrind --tool=callgrind --callgrind-out-file='$racine/nu' \
        build/bench/bench/demarrage/nu 2>/dev/null || true"

python3 - "$racine/cyc.1" "$racine/nu" <<'EOF'
import re, subprocess, sys

def inclusifs(fichier):
    sortie = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", fichier],
                            capture_output=True, text=True).stdout
    couts, total = {}, 0
    for ligne in sortie.splitlines():
        m = re.match(r"\s*([\d,]+) (?:\([^)]*\))?\s+(.*)$", ligne)
        if not m:
            continue
        n = int(m.group(1).replace(",", ""))
        if "PROGRAM TOTALS" in ligne:
            total = n
            continue
        nom = m.group(2)
        couts[nom] = max(couts.get(nom, 0), n)
    return total, couts

def exclusifs_par_objet(fichier, objet):
    sortie = subprocess.run(["callgrind_annotate", "--threshold=100", fichier], capture_output=True, text=True).stdout
    return sum(int(m.group(1).replace(",", "")) for m in re.finditer(r"^\s*([\d,]+) .*" + re.escape(objet) + r"\]$",
                                                                        sortie, re.M))

def cherche(couts, motif):
    return max((n for nom, n in couts.items() if re.search(motif, nom)), default=0)

phases = [
    ("chargement des bibliothèques (ld.so)", None),
    ("QApplication (plateforme, greffons)", r":QApplication::QApplication\("),
    ("base des polices (fontconfig)", r":QFontDatabasePrivate::ensureFontDatabase\(\)"),
    ("polices chargées", r":QFontDatabasePrivate::load\("),
    ("fenêtre principale (constructeur)", r":cyc::FenetrePrincipale::FenetrePrincipale\("),
    ("  dont barre d'outils", r":cyc::FenetrePrincipale::construitBarre\(\)"),
    ("  dont menus", r":cyc::FenetrePrincipale::construitMenus\(\)"),
    ("  dont taille minimale (mesure du texte)", r":cyc::TailleMinimaleCourbes\(std::function"),
    ("fichier des personnes", r":cyc::RegistrePersonnes::charge\(\)"),
    ("fichier de paramètres (lecture)", r":cyc::Contexte::parametres\(\)"),
    ("traductions de Qt", r":QTranslator::load\("),
    ("images décompressées (zlib)", r":inflate \["),
    ("autres fenêtres : Annorama", r":cyc::FenetreAnnorama::FenetreAnnorama\("),
    ("autres fenêtres : sélection", r":cyc::DialogueSelection::DialogueSelection\("),
    ("autres fenêtres : période", r":cyc::DialoguePeriode::DialoguePeriode\("),
    ("autres fenêtres : affinités", r":cyc::FenetreAffinites::FenetreAffinites\("),
    ("autres fenêtres : préférences", r":cyc::DialoguePreferences::DialoguePreferences\("),
    ("affichage (show)", r":QWidget::show\(\)"),
    ("boucle d'événements jusqu'au repos", r":QCoreApplication::exec\(\)"),
]
(tc, cc), (tn, cn) = inclusifs(sys.argv[1]), inclusifs(sys.argv[2])
print(f"{'phase':44} {'Cyclorelle':>12} {'Qt nu':>12} {'écart':>12}")
for titre, motif in phases:
    if motif is None:
        c, n = exclusifs_par_objet(sys.argv[1], "ld-linux-x86-64.so.2"), exclusifs_par_objet(sys.argv[2], "ld-linux-x86-64.so.2")
    else:
        c, n = cherche(cc, motif), cherche(cn, motif)
    print(f"{titre:44} {c:12,} {n:12,} {c - n:+12,}")
print(f"{'total (instructions)':44} {tc:12,} {tn:12,} {tc - tn:+12,}  ({tc / tn:.3f}x)")
print("Les phases se recouvrent (une police chargée pendant la mesure compte dans les deux).")
EOF
