// The run's files have one owner: every change of the register reaches the
// person file before anyone hears of it, the user's modifications are noted
// for the synchronisation, the dated copy takes the clock's moment, and one
// run holds the files.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Fixture.h"
#include "noyau/commun/Horloge.h"
#include "noyau/fichiers/Windows1252.h"
#include "noyau/personnes/RegistrePersonnes.h"

namespace cyc {
namespace {

using namespace Qt::Literals::StringLiterals;

// The fixture puts a register over an empty list in a fresh temporary folder, so a test starts
// with no person file, no state file and no lock. Tests change the register, then look at what
// comes out: the signal, the person file read again from disk, and the state read back through the
// register. Indexes given to modifie and supprime are places in the list as it stands at that
// moment, and names are inserted in order, so they shift as persons come and go.
class Registre : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
    // Runs after a failed test too, so a time fixed by one test cannot reach the next.
    void TearDown() override { Horloge::Maintenant.remplace({}); }

    QString dat() const { return dossier.filePath(u"cyclorelle.DAT"_s); }
    QString sync() const { return dossier.filePath(u"cyclorelle.sync"_s); }
    // Reads the file anew instead of asking liste, so a change kept only in memory shows as a
    // difference.
    QStringList surDisque() const { return ChargeFichierPersonnes(dat()).lignes(); }

    // The order of these members matters: registre takes its paths from dossier and works on
    // liste, so both must be built before it and destroyed after it.
    QTemporaryDir dossier;
    ListePersonnes liste;
    RegistrePersonnes registre{liste, dat(), dossier.filePath(u"cyclorelle.ini.lock"_s), sync()};
};

TEST_F(Registre, ChaqueChangementEstSurLeDisqueAvantDEtreAnnonce)
{
    registre.ajoutePlusieurs({u"Anne né(e) le 03/04/1985"_s, u"Paul né(e) le 01/02/1990"_s});
    struct Cas
    {
        const char* nom;
        std::function<void()> change;
        OrigineChangement origine;
        ChangementRegistre::Genre genre;
        QStringList apres;
    };
    // The cases run in order on one register, each starting from the list the previous one left.
    // Paul is at 1 when the server renames him and Anne at 0 when she is removed; the import then
    // puts Iris before Pablo. Moving a case changes the indexes and lists of those after it.
    const std::vector<Cas> cas{
        {"ajout",
         [&] { registre.ajoute(u"Zoé né(e) le 12/07/2001"_s); },
         OrigineChangement::Utilisateur,
         ChangementRegistre::Genre::Ajout,
         {u"Anne né(e) le 03/04/1985"_s, u"Paul né(e) le 01/02/1990"_s, u"Zoé né(e) le 12/07/2001"_s}},
        {"modification du serveur",
         [&] { registre.modifie(1, u"Pablo né(e) le 01/02/1990"_s, OrigineChangement::Serveur); },
         OrigineChangement::Serveur,
         ChangementRegistre::Genre::Modification,
         {u"Anne né(e) le 03/04/1985"_s, u"Pablo né(e) le 01/02/1990"_s, u"Zoé né(e) le 12/07/2001"_s}},
        {"suppression",
         [&] { registre.supprime(0); },
         OrigineChangement::Utilisateur,
         ChangementRegistre::Genre::Suppression,
         {u"Pablo né(e) le 01/02/1990"_s, u"Zoé né(e) le 12/07/2001"_s}},
        {"import",
         [&] { registre.ajoutePlusieurs({u"Iris né(e) le 10/09/1988"_s}); },
         OrigineChangement::Utilisateur,
         ChangementRegistre::Genre::Contenu,
         {u"Iris né(e) le 10/09/1988"_s, u"Pablo né(e) le 01/02/1990"_s, u"Zoé né(e) le 12/07/2001"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QStringList lu;
        // Empty again at each turn, so a change that announces nothing fails here instead of
        // passing on the previous announcement.
        std::optional<ChangementRegistre> annonce;
        const auto lien =
            QObject::connect(&registre, &RegistrePersonnes::change, [&](const ChangementRegistre& ch) {
                // The slot runs inside the emission: were the file saved after the signal, lu
                // would hold the lines of the step before.
                lu = surDisque();
                annonce = ch;
            });
        c.change();
        // The slot writes to lu and annonce, which die with this turn; left connected, it would
        // write to them at the next change.
        QObject::disconnect(lien);
        ASSERT_TRUE(annonce);
        EXPECT_EQ(lu, c.apres);
        EXPECT_EQ(annonce->origine, c.origine);
        EXPECT_EQ(annonce->genre, c.genre);
        EXPECT_TRUE(registre.dernierEnregistrementReussi());
    }
}

TEST_F(Registre, UneModificationDeLUtilisateurEstNoteePourLaSynchronisation)
{
    registre.ajoutePlusieurs({u"Anne né(e) le 03/04/1985"_s, u"Paul né(e) le 01/02/1990"_s});
    EtatSynchro etat;
    etat.liens.push_back({u"/u1/c/paul.vcf"_s, u"paul"_s, u"e1"_s, u"Paul né(e) le 01/02/1990"_s, true});
    etat.liens.push_back({u"/u1/c/anne.vcf"_s, u"anne"_s, u"e2"_s, u"Anne né(e) le 03/04/1985"_s, true});
    ASSERT_FALSE(registre.ecritEtatSynchro(etat));

    // The server's own modification is no note; the user's is, at once.
    registre.modifie(0, u"Annie né(e) le 03/04/1985"_s, OrigineChangement::Serveur);
    EXPECT_TRUE(registre.litEtatSynchro().contenu.modifiees.empty());
    // Without an origin the change counts as the user's. Annie sorts before Paul, so he is still
    // at 1.
    registre.modifie(1, u"Pablo né(e) le 02/02/1991"_s);
    const LectureEtatSynchro lue = registre.litEtatSynchro();
    ASSERT_EQ(lue.etat, LectureEtatSynchro::Etat::Lu);
    ASSERT_EQ(lue.contenu.modifiees.size(), 1u);
    EXPECT_EQ(lue.contenu.modifiees[0].first, u"Paul né(e) le 01/02/1990"_s);
    EXPECT_EQ(lue.contenu.modifiees[0].second, u"Pablo né(e) le 02/02/1991"_s);

    // A synchronisation under way writes back the state it read: a
    // modification made meanwhile stays in it.
    EtatSynchro pendant = lue.contenu;
    pendant.modifiees.clear();
    registre.modifie(liste.IndexOf(u"Annie né(e) le 03/04/1985"_s), u"Anna né(e) le 03/04/1985"_s);
    EXPECT_TRUE(registre.modifieDepuisLecture());
    // The link follows the server's renaming, as a synchronisation would have left it, so the note
    // made on Annie meets a link with that same text.
    pendant.liens[1].entree = u"Annie né(e) le 03/04/1985"_s;
    ASSERT_FALSE(registre.ecritEtatSynchro(pendant));
    const EtatSynchro apres = registre.litEtatSynchro().contenu;
    // Pablo's note, cleared as handled, does not come back from the disk; only Anna's is merged
    // in.
    ASSERT_EQ(apres.modifiees.size(), 1u);
    EXPECT_EQ(apres.modifiees[0].second, u"Anna né(e) le 03/04/1985"_s);
}

TEST_F(Registre, LEtatIllisibleEstDitEtPasDevine)
{
    test::ecritOctets(sync(), "\x01\x02 n'est pas un état\n");
    // An empty state plans like a first synchronisation, so a damaged file must not pass for an
    // absent one.
    EXPECT_EQ(registre.litEtatSynchro().etat, LectureEtatSynchro::Etat::Illisible);
    QFile::remove(sync());
    EXPECT_EQ(registre.litEtatSynchro().etat, LectureEtatSynchro::Etat::Absent);
}

TEST_F(Registre, LaCopieDateePrendLHeureDeLHorloge)
{
    registre.ajoute(u"Anne né(e) le 03/04/1985"_s);
    Horloge::Maintenant.remplace([] { return QDateTime(QDate(2025, 3, 1), QTime(14, 25, 0)); });
    const RegistrePersonnes::Copie copie = registre.copieDatee();
    ASSERT_TRUE(copie.faite) << copie.raison.toStdString();
    EXPECT_EQ(copie.chemin, dossier.filePath(u"cyclorelle-20250301-142500.DAT"_s));
    EXPECT_EQ(test::litOctets(copie.chemin), test::litOctets(dat()));
}

TEST_F(Registre, UneSeuleExecutionTientLesFichiers)
{
    // The lock belongs to the register object, so two objects in one process can stand for two
    // runs.
    ASSERT_EQ(registre.verrouille(), RegistrePersonnes::Verrouillage::Pris);
    ListePersonnes autreListe;
    RegistrePersonnes autre(autreListe, dat(), dossier.filePath(u"cyclorelle.ini.lock"_s), sync());
    EXPECT_EQ(autre.verrouille(), RegistrePersonnes::Verrouillage::DejaPris);
    registre.deverrouille();
    EXPECT_EQ(autre.verrouille(), RegistrePersonnes::Verrouillage::Pris);
}

} // namespace
} // namespace cyc
