// The folders the file dialogs remember, as read from and written to the
// settings file.
#include "noyau/etat/EtatDossiers.h"
#include "noyau/fichiers/IniFile.h"

#include "Fixture.h"

namespace cyc {
namespace {

using namespace Qt::StringLiterals;
using Genre = EtatDossiers::Genre;
using test::ecritOctets;
using test::litOctets;

// Takes EtatDossiers through a settings file: folders drawn from file paths are written with ecrit
// and read back with lit into a fresh object, so that only the file links one run to the next. A
// kind without a folder must stay out of the file, and sections already present must survive each
// write.
class EtatDossiersTest : public test::DossierTemporaire
{
protected:
    QString ini() const { return chemin(u"cyclorelle.ini"_s); }
};

TEST_F(EtatDossiersTest, NothingIsWrittenWhileNoFolderWasUsed)
{
    // The section already there makes an unwanted write visible: an empty [Dossiers] added, or the
    // old lines reshaped, would change the bytes.
    ecritOctets(ini(), "[Form1]\r\nTitre=Cyclorelle\r\n");
    EtatDossiers dossiers;
    IniFile fichier(ini());
    dossiers.lit(fichier);
    dossiers.ecrit(fichier);
    EXPECT_EQ(litOctets(ini()), "[Form1]\r\nTitre=Cyclorelle\r\n");
    for (Genre genre : {Genre::Export, Genre::Import, Genre::Image})
        EXPECT_TRUE(dossiers.dossier(genre).isEmpty());
}

TEST_F(EtatDossiersTest, EachKindKeepsTheFolderOfItsLastFileFromOneRunToTheNext)
{
    ecritOctets(ini(), "[Form1]\r\nTitre=Cyclorelle\r\n");
    EtatDossiers dossiers;
    dossiers.retiensFichier(Genre::Export, u"/tmp/agenda/Jours critiques Paul.ics"_s);
    // The "/./" must go: cutting at the last slash alone would leave /tmp/images/. instead of
    // /tmp/images.
    dossiers.retiensFichier(Genre::Image, u"/tmp/images/./Biorythme Paul 2004-05.png"_s);
    EXPECT_EQ(dossiers.dossier(Genre::Export), u"/tmp/agenda"_s);
    EXPECT_EQ(dossiers.dossier(Genre::Image), u"/tmp/images"_s);
    EXPECT_TRUE(dossiers.dossier(Genre::Import).isEmpty());
    {
        IniFile fichier(ini());
        dossiers.ecrit(fichier);
    }
    // Only the kinds used, after the sections already there.
    EXPECT_EQ(litOctets(ini()),
              "[Form1]\r\nTitre=Cyclorelle\r\n[Dossiers]\r\nExport=/tmp/agenda\r\nImage=/tmp/images\r\n");

    EtatDossiers suivant;
    suivant.lit(IniFile(ini()));
    EXPECT_EQ(suivant.dossier(Genre::Export), u"/tmp/agenda"_s);
    EXPECT_EQ(suivant.dossier(Genre::Image), u"/tmp/images"_s);
    EXPECT_TRUE(suivant.dossier(Genre::Import).isEmpty());
    // A later use replaces the kind's folder only.
    suivant.retiensFichier(Genre::Import, u"/tmp/contacts/a.vcf"_s);
    // Export moves from /tmp/agenda up to /tmp, while Image, known here only from the file, has to
    // be written again unchanged.
    suivant.retiensFichier(Genre::Export, u"/tmp/b.ics"_s);
    {
        IniFile fichier(ini());
        suivant.ecrit(fichier);
    }
    EtatDossiers troisieme;
    troisieme.lit(IniFile(ini()));
    EXPECT_EQ(troisieme.dossier(Genre::Export), u"/tmp"_s);
    EXPECT_EQ(troisieme.dossier(Genre::Import), u"/tmp/contacts"_s);
    EXPECT_EQ(troisieme.dossier(Genre::Image), u"/tmp/images"_s);
}

} // namespace
} // namespace cyc
