// A save is whole or it did not happen: a failure at any step of the write
// (the new file, a write, the flush, the sync, the close, the rename) leaves
// the old person or settings file with its bytes, says why, leaves no stray
// file behind, and the next save tries again. Any bytes in either file come
// back unchanged from a read and a write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "Fixture.h"
#include "LignesBrutes.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {
namespace {

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

// Fails one step of every save as a full disk would, after doing the real
// call where the real one would have left a trace (half the bytes written,
// the stream closed).
class DisqueEnPanne : public Disque
{
public:
    EtapeEcriture etape = EtapeEcriture::Ouverture;
    int numero = ENOSPC;
    // The folder refuses new files: the writer must write in place.
    bool dossierFerme = false;

    std::FILE* cree(QByteArray& modele) override
    {
        if (dossierFerme || etape == EtapeEcriture::Ouverture) {
            errno = dossierFerme ? EACCES : numero;
            return nullptr;
        }
        return Disque::cree(modele);
    }
    std::FILE* ouvre(const QByteArray& chemin) override
    {
        if (etape == EtapeEcriture::Ouverture) {
            errno = numero;
            return nullptr;
        }
        return Disque::ouvre(chemin);
    }
    std::size_t ecrit(std::FILE* f, const char* octets, std::size_t taille) override
    {
        if (etape != EtapeEcriture::Ecriture)
            return Disque::ecrit(f, octets, taille);
        const std::size_t moitie = Disque::ecrit(f, octets, taille / 2);
        std::fflush(f);
        errno = numero;
        return moitie;
    }
    int vide(std::FILE* f) override { return etape == EtapeEcriture::Vidage ? panne() : Disque::vide(f); }
    int synchronise(std::FILE* f) override
    {
        return etape == EtapeEcriture::Synchronisation ? panne() : Disque::synchronise(f);
    }
    int ferme(std::FILE* f) override
    {
        const int resultat = Disque::ferme(f);
        return etape == EtapeEcriture::Fermeture ? panne() : resultat;
    }
    int renomme(const QByteArray& de, const QByteArray& vers) override
    {
        return etape == EtapeEcriture::Remplacement ? panne() : Disque::renomme(de, vers);
    }

private:
    int panne()
    {
        errno = numero;
        return -1;
    }
};

class EcritureEntiere : public test::DossierTemporaire
{
protected:
    void SetUp() override
    {
        DisqueCourant.remplace([this]() -> Disque& { return panne; });
    }
    void TearDown() override { DisqueCourant.remplace({}); }

    QString dat() const { return chemin(u"cyclorelle.DAT"_s); }
    QString ini() const { return chemin(u"cyclorelle.ini"_s); }
    QStringList fichiers() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }
    void repare() { DisqueCourant.remplace({}); }

    DisqueEnPanne panne;
};

const QByteArray AnciennesPersonnes = "Anne n\xE9(e) le 01/02/1990\r\nZo\xE9 n\xE9(e) le 03/11/1975\r\n";
const QByteArray AnciensReglages = "[Form1]\r\nGauche=1\r\n[Fselect]\r\nItIndex=0\r\n";
const QString Paul = u"Paul né(e) le 14/07/1980"_s;

struct CasPanne
{
    const char* quoi;
    EtapeEcriture etape;
    bool enPlace;
};

const CasPanne Pannes[] = {
    {"new file refused", EtapeEcriture::Ouverture, false},
    {"write", EtapeEcriture::Ecriture, false},
    {"flush", EtapeEcriture::Vidage, false},
    {"sync", EtapeEcriture::Synchronisation, false},
    {"close", EtapeEcriture::Fermeture, false},
    {"rename", EtapeEcriture::Remplacement, false},
    {"in place: open", EtapeEcriture::Ouverture, true},
    {"in place: write", EtapeEcriture::Ecriture, true},
    {"in place: flush", EtapeEcriture::Vidage, true},
    {"in place: sync", EtapeEcriture::Synchronisation, true},
    {"in place: close", EtapeEcriture::Fermeture, true},
};

TEST_F(EcritureEntiere, AFailureAtAnyStepLeavesTheOldPersonFileAndSaysWhy)
{
    // Longer than a stdio buffer, so that the write itself reaches the disk.
    QStringList liste{Paul};
    for (int i = 0; i < 400; ++i)
        liste.append(u"Personne %1 né(e) le 01/01/1990"_s.arg(i, 4, 10, QChar(u'0')));
    for (const CasPanne& c : Pannes) {
        SCOPED_TRACE(c.quoi);
        test::ecritOctets(dat(), AnciennesPersonnes);
        panne.etape = c.etape;
        panne.dossierFerme = c.enPlace;
        QString raison;
        EXPECT_FALSE(EnregistreFichierPersonnes(dat(), liste, &raison));
        EXPECT_EQ(raison, u"Le disque est plein."_s);
        EXPECT_EQ(test::litOctets(dat()), AnciennesPersonnes);
        EXPECT_EQ(fichiers(), QStringList{u"cyclorelle.DAT"_s});
    }
}

TEST_F(EcritureEntiere, AFailureAtAnyStepLeavesTheOldSettingsFileAndSaysWhy)
{
    for (const CasPanne& c : Pannes) {
        SCOPED_TRACE(c.quoi);
        test::ecritOctets(ini(), AnciensReglages);
        panne.etape = c.etape;
        panne.dossierFerme = c.enPlace;
        IniFile f(ini());
        try {
            f.WriteString(u"Fperiode"_s, u"Prenom"_s, QString(5000, u'x'));
            ADD_FAILURE() << "no error";
        } catch (const ErreurEcriture& e) {
            EXPECT_EQ(e.message(), u"Impossible d'écrire dans "_s + ini());
            EXPECT_EQ(e.raison(), u"Le disque est plein."_s);
        }
        EXPECT_EQ(test::litOctets(ini()), AnciensReglages);
        EXPECT_EQ(fichiers(), QStringList{u"cyclorelle.ini"_s});
        // What the object holds is still what is on disk.
        EXPECT_EQ(f.ReadString(u"Fperiode"_s, u"Prenom"_s, u"?"_s), u"?"_s);
    }
}

TEST_F(EcritureEntiere, AFailedPersonSaveIsTriedAgainAndThenSucceeds)
{
    test::ecritOctets(dat(), AnciennesPersonnes);
    cyc::FichierPersonnes fichier(dat());
    ASSERT_EQ(fichier.charge().etat, ChargementPersonnes::Etat::Lu);
    const QStringList avecPaul{u"Anne né(e) le 01/02/1990"_s, Paul, u"Zoé né(e) le 03/11/1975"_s};
    using Etat = cyc::FichierPersonnes::Resultat::Etat;

    panne.etape = EtapeEcriture::Vidage;
    const auto echec = fichier.enregistre(avecPaul);
    EXPECT_EQ(echec.etat, Etat::Echec);
    EXPECT_EQ(echec.raison, u"Le disque est plein."_s);
    // The same list again (the end of the run): written again, still failing.
    EXPECT_EQ(fichier.enregistre(avecPaul).etat, Etat::Echec);
    EXPECT_EQ(test::litOctets(dat()), AnciennesPersonnes);

    repare();
    EXPECT_EQ(fichier.enregistre(avecPaul).etat, Etat::Enregistre);
    EXPECT_EQ(
        test::litOctets(dat()),
        "Anne n\xE9(e) le 01/02/1990\r\nPaul n\xE9(e) le 14/07/1980\r\nZo\xE9 n\xE9(e) le 03/11/1975\r\n");
}

TEST_F(EcritureEntiere, ASaveKeepsTheFilesPermissionsAndFollowsALink)
{
    repare();
    const QString vrai = chemin(u"vrai.DAT"_s);
    test::ecritOctets(vrai, AnciennesPersonnes);
    ASSERT_EQ(::chmod(QFile::encodeName(vrai).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(vrai, dat()));
    ASSERT_TRUE(EnregistreFichierPersonnes(dat(), {Paul}));
    EXPECT_TRUE(QFileInfo(dat()).isSymLink());
    EXPECT_EQ(test::litOctets(vrai), "Paul n\xE9(e) le 14/07/1980\r\n");
    struct stat etat = {};
    ASSERT_EQ(::stat(QFile::encodeName(vrai).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(fichiers(), (QStringList{u"cyclorelle.DAT"_s, u"vrai.DAT"_s}));
}

TEST_F(EcritureEntiere, AFolderAtThePlaceOfTheFileIsNotReplaced)
{
    repare();
    ASSERT_TRUE(QDir().mkpath(dat()));
    QString raison;
    EXPECT_FALSE(EnregistreFichierPersonnes(dat(), {Paul}, &raison));
    EXPECT_EQ(raison, u"Un dossier porte ce nom."_s);
    EXPECT_TRUE(QFileInfo(dat()).isDir());
}

QByteArray octets(std::string_view texte)
{
    return QByteArray(texte.data(), static_cast<qsizetype>(texte.size()));
}

QByteArray octetsAuHasard(int taille, quint32 graine)
{
    QRandomGenerator hasard(graine);
    QByteArray octets(taille, '\0');
    for (char& c : octets)
        c = static_cast<char>(hasard.bounded(256));
    return octets;
}

// A start and an end without a change: every line of the person file comes
// back byte for byte (in the list's order, with CR LF ends).
TEST_F(EcritureEntiere, EveryLineOfADamagedPersonFileSurvivesARun)
{
    repare();
    const QByteArray megaOctet = QByteArray(1 << 20, 'm');
    struct Cas
    {
        const char* quoi;
        QByteArray octets;
    };
    const Cas cas[] = {
        {"a NUL in the second of four lines",
         octets("Anne n\xE9(e) le 01/02/1990\r\nB\0b n\xE9(e) le 02/02/1990\r\n"
                "Carl n\xE9(e) le 03/03/1990\r\nDora n\xE9(e) le 04/04/1990\r\n"sv)},
        {"control characters", "\x01\x02\x1B\x7F line\r\n\t\x0B\x0C\r\n"},
        {"the five undefined bytes", "\x81\x8D\x8F\x90\x9D\r\n"},
        {"a line of a megabyte", "Anne\r\n" + megaOctet + "\r\nZo\xE9\r\n"},
        {"CR alone", "Zo\xE9\rAnne\rPaul"},
        {"LF alone", "Zo\xE9\nAnne\nPaul\n"},
        {"no final line end", "Zo\xE9\r\nAnne"},
        {"random bytes", octetsAuHasard(300000, 14)},
    };
    ASSERT_EQ(cas[0].octets.count('\0'), 1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        test::ecritOctets(dat(), c.octets);
        cyc::FichierPersonnes fichier(dat());
        const ChargementPersonnes lu = fichier.charge();
        ASSERT_EQ(lu.etat, ChargementPersonnes::Etat::Lu);
        ListePersonnes liste;
        liste.remplaceParContenu(lu.octets);
        ASSERT_EQ(fichier.enregistre(liste.entrees()).etat,
                  cyc::FichierPersonnes::Resultat::Etat::Enregistre);
        const QByteArray ecrit = test::litOctets(dat());
        EXPECT_EQ(test::lignesBrutes(ecrit), test::lignesBrutes(c.octets));
        EXPECT_TRUE(ecrit.isEmpty() || ecrit.endsWith("\r\n"));
    }
}

// The settings file: a value holding a NUL or any other byte is read whole,
// and writing another key leaves every other line byte for byte.
TEST_F(EcritureEntiere, EveryByteOfTheSettingsFileSurvivesAWrite)
{
    repare();
    struct Cas
    {
        const char* quoi;
        QByteArray octets;
    };
    const Cas cas[] = {
        {"NUL in a value", octets("[Form1]\r\nTitre=a\0b\r\nGauche=7\r\n[Fselect]\r\nItIndex=2\r\n"sv)},
        {"undefined and control bytes", "[Form1]\r\nTitre=\x81\x8D\x01\x7F\r\nGauche=7\r\n"},
        {"lone CR and LF", "[Form1]\rX=1\nGauche=7\r\n"},
        {"random bytes", "[Form1]\r\nGauche=7\r\n" + octetsAuHasard(20000, 15)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        test::ecritOctets(ini(), c.octets);
        IniFile f(ini());
        EXPECT_EQ(f.ReadInteger(u"Form1"_s, u"Gauche"_s, 0), 7);
        f.WriteString(u"Nouvelle"_s, u"Cle"_s, u"v"_s);
        const QByteArray ecrit = test::litOctets(ini());
        ASSERT_TRUE(ecrit.startsWith(c.octets)) << "the old bytes were changed";
        EXPECT_TRUE(ecrit.endsWith("[Nouvelle]\r\nCle=v\r\n"));
        EXPECT_EQ(IniFile(ini()).ReadInteger(u"Form1"_s, u"Gauche"_s, 0), 7);
    }
    // The NUL is part of the value read.
    test::ecritOctets(ini(), cas[0].octets);
    EXPECT_EQ(IniFile(ini()).ReadString(u"Form1"_s, u"Titre"_s, {}), u"a\0b"_s);
    EXPECT_EQ(IniFile(ini()).ReadInteger(u"Fselect"_s, u"ItIndex"_s, 0), 2);
}

} // namespace
} // namespace cyc
