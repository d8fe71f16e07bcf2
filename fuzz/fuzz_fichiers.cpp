// Fuzzes the two readers of hand-editable files: any bytes as a settings file
// (read, then written back and read again; the old bytes kept) and as a person
// file (cut into lines, sorted, every entry taken apart, written back with the
// same lines). Built with clang only:
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCYC_FUZZ=ON -DCYC_TESTS=OFF
//   -DCYC_BENCH=OFF cmake --build build-fuzz --target fuzz_fichiers && ./build-fuzz/fuzz/fuzz_fichiers
//   -max_total_time=60
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calendrier/Quantiem.h"
#include "noyau/commun/DatesTexte.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"
#include "support/LignesBrutes.h"

namespace {

QString dossier()
{
    static QTemporaryDir* d = new QTemporaryDir;
    return d->path();
}

QByteArray litTout(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecritTout(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(octets);
}

// Every save would wait for the device: the round trips are checked without
// it, hundreds of times more often.
class DisqueSansAttente : public cyc::Disque
{
public:
    int synchronise(std::FILE*) override { return 0; }
    void synchroniseDossier(const QByteArray&) override {}
};

#define verifie(condition) verifieA((condition), __LINE__)
void verifieA(bool condition, int ligne)
{
    if (!condition) {
        std::fprintf(stderr, "property failed at line %d\n", ligne);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static int argc = 1;
    static char nom[] = "fuzz";
    static char* argv[] = {nom, nullptr};
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    (void)application;
    static DisqueSansAttente disque;
    cyc::DisqueCourant.remplace([]() -> cyc::Disque& { return disque; });

    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const QString chemin = QDir(dossier()).filePath(QStringLiteral("f.ini"));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(octets);
    }

    cyc::IniFile ini(chemin);
    // Read and written back unchanged, the settings file keeps every byte: a
    // key written in a new section leaves the old text as it was.
    {
        cyc::IniFile copie(chemin);
        copie.WriteString(QStringLiteral("\u00A7fuzz"), QStringLiteral("k"), QStringLiteral("v"));
        const QByteArray ecrit = litTout(chemin);
        if (!octets.toLower().contains("\xA7"
                                       "fuzz"))
            verifie(ecrit.startsWith(octets) && ecrit.endsWith("[\xA7"
                                                               "fuzz]\r\nk=v\r\n"));
        ecritTout(chemin, octets);
    }
    const QString sections[] = {QStringLiteral("Form1"), QStringLiteral("Fperiode"), QStringLiteral("a")};
    const QString cles[] = {QStringLiteral("Gauche"), QStringLiteral("Prenom"), QStringLiteral("b")};
    for (const QString& s : sections)
        for (const QString& c : cles) {
            verifie(ini.ReadString(s, c, QStringLiteral("def")).size() <= 2047 ||
                    ini.ReadString(s, c, QStringLiteral("def")) == QStringLiteral("def"));
            (void)ini.ReadInteger(s, c, -1);
            (void)ini.ReadBool(s, c, false);
        }
    // A value written is read back exactly, and the other keys keep theirs.
    const QString avant = ini.ReadString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("?"));
    const QString valeur = QStringLiteral("Zoé n°%1").arg(taille);
    ini.WriteString(QStringLiteral("Fperiode"), QStringLiteral("Prenom"), valeur);
    verifie(ini.ReadString(QStringLiteral("fperiode"), QStringLiteral("PRENOM"), QString()) == valeur);
    const cyc::IniFile relu(chemin);
    verifie(relu.ReadString(QStringLiteral("Fperiode"), QStringLiteral("Prenom"), QString()) == valeur);
    verifie(relu.ReadString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("?")) == avant ||
            (QString::compare(QStringLiteral("a"), QStringLiteral("Fperiode"), Qt::CaseInsensitive) == 0));

    // The same bytes as a person file.
    const QStringList lignes = cyc::DecoupeLignes(octets);
    // Read, then written unchanged: the same lines, byte for byte.
    {
        const QString dat = QDir(dossier()).filePath(QStringLiteral("f.DAT"));
        ecritTout(dat, octets);
        cyc::FichierPersonnes fichier(dat);
        const cyc::ChargementPersonnes lu = fichier.charge();
        verifie(lu.etat == cyc::ChargementPersonnes::Etat::Lu);
        cyc::ListePersonnes liste;
        liste.remplaceParContenu(lu.octets);
        verifie(fichier.enregistre(liste.entrees()).etat ==
                cyc::FichierPersonnes::Resultat::Etat::Enregistre);
        verifie(cyc::test::lignesBrutes(litTout(dat)) == cyc::test::lignesBrutes(octets));
    }
    cyc::ListePersonnes liste;
    liste.remplace(lignes);
    verifie(liste.count() == lignes.size());
    // Read straight from the bytes, the list holds the same entries in the same order.
    cyc::ListePersonnes directe;
    directe.remplaceParContenu(octets);
    verifie(directe.count() == lignes.size());
    verifie(directe.entrees() == liste.entrees());
    // Each line read once as a person, its entry kept as the line.
    const QList<cyc::Personne> personnes = cyc::DecoupePersonnes(octets);
    verifie(personnes.size() == lignes.size());
    for (qsizetype i = 0; i < personnes.size(); ++i)
        verifie(personnes[i].entree() == lignes[i]);
    for (int i = 0; i < liste.count(); ++i) {
        const cyc::Personne& personne = liste.personne(i);
        verifie(personne.entree() == liste.entree(i));
        verifie(personne.dateTexte().size() <= 10);
        verifie(personne.naissance() == cyc::TexteVersDate(personne.dateTexte()));
        verifie(liste.IndexOf(liste.entree(i)) >= 0);
        if (i > 0)
            verifie(cyc::Collation::instance().compare(liste.entree(i - 1), liste.entree(i)) <= 0);
        const QByteArray ascii = personne.dateTexte().toLatin1();
        (void)cyc::DateValide(std::string_view(ascii.constData(), static_cast<size_t>(ascii.size())));
    }
    return 0;
}
