// What reaches the disk and when: a settings section goes in one replacement
// of the file, the person file follows every change, and a person file that
// could not be read at start is never replaced.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include "Fixture.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/IniFile.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

// Each test works on its own files in a temporary folder. Inode numbers serve as witnesses of
// replacement: a new file renamed over the old one brings another number, and an unchanged number
// shows that no such replacement took place.
class Enregistrement : public test::DossierTemporaire
{
protected:
    QString ini() const { return chemin(u"cyclorelle.ini"_s); }
    QString dat() const { return chemin(u"cyclorelle.DAT"_s); }
    // Gives 0 when the file can't be examined, so two absent files would compare as equal; the
    // tests call it on files they have just read or written.
    static ino_t inode(const QString& chemin)
    {
        struct stat s = {};
        return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? s.st_ino : 0;
    }
};

TEST_F(Enregistrement, ASectionWrittenInABatchReachesTheDiskInOneReplacement)
{
    test::ecritOctets(ini(), "[Form1]\r\nGauche=1\r\n");
    const ino_t avant = inode(ini());
    IniFile f(ini());
    // From here the writes stay in the object until Enregistre is called.
    f.commenceLot();
    f.WriteInteger(u"Prefer"_s, u"Gauche"_s, 12);
    f.WriteInteger(u"Prefer"_s, u"Haut"_s, 34);
    f.WriteString(u"Prefer"_s, u"UpDown1"_s, u"-18"_s);
    // Nothing on disk before the batch is committed.
    EXPECT_EQ(test::litOctets(ini()), QByteArray("[Form1]\r\nGauche=1\r\n"));
    EXPECT_EQ(inode(ini()), avant);
    f.Enregistre();
    // The section that was there keeps its place and its bytes; the new one follows, its keys in
    // the order they were written.
    EXPECT_EQ(test::litOctets(ini()),
              QByteArray("[Form1]\r\nGauche=1\r\n[Prefer]\r\nGauche=12\r\nHaut=34\r\nUpDown1=-18\r\n"));
    // Committing again without a change writes nothing.
    const ino_t apres = inode(ini());
    f.Enregistre();
    EXPECT_EQ(inode(ini()), apres);
}

TEST_F(Enregistrement, AFailedBatchLeavesNoneOfItsKeysAndGivesTheSystemsReason)
{
    // Root passes over the permission bits, so the write would succeed and the test would fail for
    // no good reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "as root, a folder without write permission still takes files";
    const QString sousDossier = chemin(u"lecture-seule"_s);
    ASSERT_TRUE(QDir().mkpath(sousDossier));
    // Mode 0555 lets the folder be read and entered but takes no new file. The settings file
    // doesn't exist yet, so there is nothing to write in place either and the save has to fail.
    ASSERT_EQ(::chmod(QFile::encodeName(sousDossier).constData(), 0555), 0);
    IniFile f(QDir(sousDossier).filePath(u"cyclorelle.ini"_s));
    f.commenceLot();
    f.WriteInteger(u"Annoscop"_s, u"Gauche"_s, 1);
    try {
        f.Enregistre();
        // Reached only if the save throws nothing, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const ErreurEcriture& e) {
        EXPECT_TRUE(e.message().startsWith(u"Impossible d'écrire dans "_s));
        EXPECT_FALSE(e.raison().isEmpty());
        EXPECT_EQ(e.texteComplet(), e.message() + u"\r\n"_s + e.raison());
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(sousDossier).filePath(u"cyclorelle.ini"_s)));
    ::chmod(QFile::encodeName(sousDossier).constData(), 0755);
}

TEST_F(Enregistrement, AWritableFileInAFolderThatRefusesNewFilesIsWrittenInPlace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "as root, a folder without write permission still takes files";
    const QString sousDossier = chemin(u"partage"_s);
    ASSERT_TRUE(QDir().mkpath(sousDossier));
    const QString fichierIni = QDir(sousDossier).filePath(u"cyclorelle.ini"_s);
    const QString fichierDat = QDir(sousDossier).filePath(u"cyclorelle.DAT"_s);
    // Both files must exist before the folder is closed: writing in place needs a file to open.
    test::ecritOctets(fichierIni, "[Form1]\r\nGauche=1\r\n");
    test::ecritOctets(fichierDat, "");
    // Closes the folder, not the files, which stay writable. The mode is put back at the end so
    // that the temporary folder can be emptied.
    ASSERT_EQ(::chmod(QFile::encodeName(sousDossier).constData(), 0555), 0);

    IniFile f(fichierIni);
    f.WriteInteger(u"Form1"_s, u"Gauche"_s, 7);
    EXPECT_EQ(test::litOctets(fichierIni), QByteArray("[Form1]\r\nGauche=7\r\n"));
    EXPECT_TRUE(EnregistreFichierPersonnes(fichierDat, {u"Zoé né(e) le 12/07/2001"_s}));
    EXPECT_EQ(test::litOctets(fichierDat), QByteArray("Zo\xE9 n\xE9(e) le 12/07/2001\r\n"));
    ::chmod(QFile::encodeName(sousDossier).constData(), 0755);
}

TEST_F(Enregistrement, AnUnreadablePersonFileIsLeftAloneAndTheRunsListGoesToOneDatedFile)
{
    ASSERT_TRUE(QDir().mkpath(dat())); // a folder where the file should be: unreadable
    cyc::FichierPersonnes fichier(dat());
    // Loading comes before any save, because its outcome decides where the saves go.
    EXPECT_EQ(fichier.charge().etat, ChargementPersonnes::Etat::Illisible);
    EXPECT_TRUE(fichier.illisible());

    using Etat = cyc::FichierPersonnes::Resultat::Etat;
    // With nothing to keep and no other file started yet, an empty list writes nothing at all.
    EXPECT_EQ(fichier.enregistre({}).etat, Etat::LaisseIllisible);
    const auto premier = fichier.enregistre({u"Anne né(e) le 01/02/1990"_s});
    ASSERT_EQ(premier.etat, Etat::EnregistreAilleurs);
    EXPECT_NE(premier.cheminEcrit, dat());
    EXPECT_TRUE(QFileInfo(premier.cheminEcrit).fileName().startsWith(u"cyclorelle-"_s));
    EXPECT_TRUE(premier.cheminEcrit.endsWith(u".DAT"_s));
    // Every later change goes to the same file, an empty list included.
    const auto second = fichier.enregistre({});
    EXPECT_EQ(second.etat, Etat::EnregistreAilleurs);
    EXPECT_EQ(second.cheminEcrit, premier.cheminEcrit);
    // Once the other file exists an empty list must empty it, or Anne would remain there after
    // being deleted.
    EXPECT_EQ(test::litOctets(second.cheminEcrit), QByteArray());
    EXPECT_TRUE(QFileInfo(dat()).isDir());
}

TEST_F(Enregistrement, AReadablePersonFileTakesEverySave)
{
    cyc::FichierPersonnes fichier(dat());
    // An absent file is not an unreadable one: the saves may create it at its usual place.
    EXPECT_EQ(fichier.charge().etat, ChargementPersonnes::Etat::Absent);
    const auto resultat = fichier.enregistre({u"Zoé né(e) le 12/07/2001"_s});
    EXPECT_EQ(resultat.etat, cyc::FichierPersonnes::Resultat::Etat::Enregistre);
    EXPECT_EQ(resultat.cheminEcrit, dat());
    EXPECT_EQ(test::litOctets(dat()), QByteArray("Zo\xE9 n\xE9(e) le 12/07/2001\r\n"));
    // The end of the run saves again: a list on disk already is not rewritten.
    const ino_t avant = inode(dat());
    // The state returned is the same as for a real write; only the inode shows that the file was
    // not replaced.
    EXPECT_EQ(fichier.enregistre({u"Zoé né(e) le 12/07/2001"_s}).etat, resultat.etat);
    EXPECT_EQ(inode(dat()), avant);
    // Differs from the list on disk, so it is written, and the file ends up empty.
    fichier.enregistre({});
    EXPECT_EQ(test::litOctets(dat()), QByteArray());
}

// The selection rules of the register live in the model, which every view
// follows: adding never selects, deleting the selected entry selects none,
// and otherwise the selection stays on the same entry.
TEST(ListePersonnesSelection, FollowsItsEntryThroughAddsDeletesAndModifications)
{
    ListePersonnes liste;
    liste.remplace({u"Bruno né(e) le 01/01/1980"_s, u"Denis né(e) le 01/01/1980"_s});
    // Created after the list is filled, so that the announcement of that first filling is not
    // counted.
    QSignalSpy changements(&liste, &ListePersonnes::listeChangee);
    liste.setItemIndex(1);
    EXPECT_EQ(liste.TexteSelectionne(), u"Denis né(e) le 01/01/1980"_s);

    // The cases run in this order on one list, each starting from what the one before left. Anne
    // sorts before Denis and Zoé after, so the adds fall on both sides of the selected entry;
    // Denis must stay selected until the last case deletes it.
    const struct
    {
        const char* nom;
        std::function<void()> action;
        QString selectionnee;
    } cas[] = {
        {"add before", [&] { liste.Add(u"Anne né(e) le 01/01/1980"_s); }, u"Denis né(e) le 01/01/1980"_s},
        {"add after", [&] { liste.Add(u"Zoé né(e) le 01/01/1980"_s); }, u"Denis né(e) le 01/01/1980"_s},
        {"delete before", [&] { liste.Delete(0); }, u"Denis né(e) le 01/01/1980"_s},
        {"modify another", [&] { liste.Modifie(0, u"Yves né(e) le 01/01/1980"_s); },
         u"Denis né(e) le 01/01/1980"_s},
        {"delete the selected", [&] { liste.Delete(liste.ItemIndex()); }, QString()},
    };
    // Starts at 0 although an entry was selected after the spy was set: selecting is not a change
    // of the list. The spy is never cleared, so the count grows by one with each case.
    int attendus = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.action();
        EXPECT_EQ(liste.TexteSelectionne(), c.selectionnee);
        // One change of the list is announced once, a modification included.
        EXPECT_EQ(changements.count(), ++attendus);
    }
    EXPECT_EQ(liste.ItemIndex(), -1);
    // An index past the end selects nothing and leaves -1.
    liste.setItemIndex(57);
    EXPECT_EQ(liste.ItemIndex(), -1);
}

TEST(Contexte, FilesLieBesideTheExecutableAndBearItsName)
{
    // The folder and the bare name are enough to build every path. The case of the extensions
    // matters where file names are case-sensitive: ini and sync are in small letters, DAT and HLP
    // in capitals.
    Contexte ctx(u"/opt/cyc"_s, u"cyclorelle"_s);
    EXPECT_EQ(ctx.cheminIni(), u"/opt/cyc/cyclorelle.ini"_s);
    EXPECT_EQ(ctx.cheminDat(), u"/opt/cyc/cyclorelle.DAT"_s);
    EXPECT_EQ(ctx.cheminHlp(), u"/opt/cyc/cyclorelle.HLP"_s);
    // The register must save to the very file the context names, or the list would be read from
    // one place and written to another.
    EXPECT_EQ(ctx.registre.cheminPersonnes(), ctx.cheminDat());
    EXPECT_EQ(ctx.registre.cheminSynchro(), u"/opt/cyc/cyclorelle.sync"_s);
}

} // namespace
} // namespace cyc
