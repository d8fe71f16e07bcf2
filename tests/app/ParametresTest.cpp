// The settings file as the windows read it at start and write it at exit:
// option texts, integers, spin bounds, the restored selection, the windows'
// places with and without a file, the order of the keys, a read-only file.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "noyau/etat/Contexte.h"
#include "noyau/fichiers/EcritureSure.h"
#include "noyau/fichiers/IniFile.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Fenetres.h"
#include "plateforme/Infobulles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Drives whole runs of the program against real files. A test puts a settings file, a person file
// or both in place, calls demarre(), looks at the windows or at the shared state in app->ctx, then
// calls arrete() and reads back what was written. Input has to be laid down before demarre(),
// because a run takes it in at start, and saved text is compared after arrete(). Tests that loop
// over cases start and stop the application once per case. The derived fixtures add parameters or
// a disk that counts replacements.
class Parametres : public ApplicationTest
{
protected:
    // Goes through app at each call instead of keeping a reference, so it follows the application
    // of the current run; call it between demarre() and arrete().
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }

    // The key names of a section, in the order of the file.
    QStringList cles(const QString& section) const
    {
        QStringList noms;
        // Set again at each header: keys before the wanted section are skipped, and the next
        // different header ends it. The name is compared with its case, unlike the program's own
        // reading of the file.
        bool dedans = false;
        // The split relies on the CRLF line ends the program writes; a file with bare LF would
        // come out as a single line.
        for (const QString& ligne : litIni().split(u"\r\n"_s)) {
            if (ligne.startsWith(u'['))
                dedans = ligne == u'[' + section + u']';
            else if (dedans && ligne.contains(u'='))
                noms.append(ligne.left(ligne.indexOf(u'=')));
        }
        return noms;
    }
};

// One starting file and the two option states it must give.
struct CasOptions
{
    // Also serves as the suffix of the test's name, so it must be unique within the table and hold
    // only characters GoogleTest accepts there: no spaces or hyphens.
    const char* nom;
    const char16_t* ini;
    bool aideVisible;
    bool toujoursVisible;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the structure.
void PrintTo(const CasOptions& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Options : public Parametres, public ::testing::WithParamInterface<CasOptions>
{
};

TEST_P(Options, AreOnOnlyForTheExactTextTrue)
{
    const CasOptions& cas = GetParam();
    ecritIni(QString::fromUtf16(cas.ini));
    demarre();
    EXPECT_EQ(Controle<QAction>(f(), QStringLiteral("aideVisible")).isChecked(), cas.aideVisible);
    // The tick and the tooltips themselves must agree, so the same expected value is checked
    // against both.
    EXPECT_EQ(Infobulles::actives(), cas.aideVisible);
    EXPECT_EQ(Controle<QAction>(f(), QStringLiteral("toujoursVisible")).isChecked(), cas.toujoursVisible);
}

// An absent key gives the default, help on and always-visible off, but a key present with another
// text gives off: "true" turns help off although its default is on. QuotedTrue shows that case in
// section and key names, spaces around the equals sign and quotes around the value do not matter.
INSTANTIATE_TEST_SUITE_P(
    Cas, Options,
    ::testing::Values(CasOptions{"Defaults", u"[Form1]\n", true, false},
                      CasOptions{"ExactTrue", u"[Form1]\nAide_Visible=True\nFen_Tjrs_Vis=True\n", true, true},
                      CasOptions{"LowerCaseTrue", u"[Form1]\nAide_Visible=true\n", false, false},
                      CasOptions{"UpperCaseTrue", u"[Form1]\nFen_Tjrs_Vis=TRUE\n", true, false},
                      CasOptions{"Digit", u"[Form1]\nAide_Visible=1\nFen_Tjrs_Vis=1\n", false, false},
                      CasOptions{"QuotedTrue", u"[form1]\naide_visible = \"True\"\n", true, false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A value is taken whole or not at all: "0x20" gives 32, while "12abc" is not cut to 12 but falls
// back to 312, the designed left edge, as does "0x" with no digit after it.
TEST_F(Parametres, IntegerKeysReadHexadecimalAndFallBackOnLetters)
{
    const struct
    {
        const char16_t* valeur;
        int gauche; // -40 is read as such, then the window is kept on the screen
    } cas[] = {{u"0x20", 32}, {u"0X1f", 31}, {u"-40", 0}, {u"abc", 312}, {u"0x", 312}, {u"12abc", 312}};
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.valeur).toStdString());
        ecritIni(u"[Form1]\nGauche="_s + QString::fromUtf16(c.valeur) + u"\nHaut=0x10\n"_s);
        demarre();
        // Haut=0x10 must give 16 in each case, which shows that an unreadable Gauche does not
        // spoil the key beside it.
        EXPECT_EQ(f().pos(), QPoint(c.gauche, 16));
        // The run must end before the next case writes its file, as settings are read at start;
        // what this exit saves is then overwritten.
        arrete();
    }
}

// The month is held within 1 to 12 and the year within 1800 to 3000, each on its own: 14 and 5000
// become 12 and 3000, 0 and 1799 become 1 and 1800, and July 2010 passes unchanged.
TEST_F(Parametres, MonthAndYearOutsideTheirRangeTakeTheNearestBound)
{
    const struct
    {
        int mois;
        int annee;
        int moisLu;
        const char16_t* nomMois;
        int anneeLue;
    } cas[] = {
        {14, 5000, 12, u"décembre", 3000}, {0, 1799, 1, u"janvier", 1800}, {7, 2010, 7, u"juillet", 2010}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mois);
        ecritIni(u"[Fperiode]\nMois=%1\nAnnee=%2\n"_s.arg(c.mois).arg(c.annee));
        demarre();
        // The arrows' position and the text beside them are checked separately, since one could be
        // brought into range while the other kept the value read.
        EXPECT_EQ(Controle<UpDown>(*app->dialoguePeriode, u"flechesMois"_s).Position(), c.moisLu);
        EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s).text(),
                  QString::fromUtf16(c.nomMois));
        EXPECT_EQ(Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).Position(), c.anneeLue);
        EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"annee"_s).text(), QString::number(c.anneeLue));
        arrete();
    }
}

TEST_F(Parametres, ItIndexRestoresTheSelectionOfTheSortedList)
{
    // Written out of order: the index refers to the list as sorted.
    ecritPersonnes(
        {u"Zoé né(e) le 12/07/2001"_s, u"Anne né(e) le 01/02/1990"_s, u"Paul né(e) le 03/11/1975"_s});
    // Sorted, the list is Anne 0, Paul 1, Zoé 2, so index 1 is Paul, where the file's own order
    // would give Anne. Index 3 is the first past the end. Keep the case of index 1 first: arrete()
    // saves the persons sorted, so later passes no longer start from an unsorted file.
    const struct
    {
        int itIndex;
        QString selectionnee;
    } cas[] = {{1, u"Paul né(e) le 03/11/1975"_s}, {57, {}}, {3, {}}, {-1, {}}, {-2, {}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.itIndex);
        ecritIni(u"[Fselect]\nItIndex=%1\n"_s.arg(c.itIndex));
        demarre();
        DialogueSelection& selection = *app->dialogueSelection;
        EXPECT_EQ(Controle<ListeDeroulantePersonnes>(selection, u"liste"_s).TexteSelectionne(),
                  c.selectionnee);
        const bool attendu = !c.selectionnee.isEmpty();
        // Proves that the checks inside the callback ran; without it, a dialog that never opened
        // would let the test pass.
        bool vu = false;
        // The callback is handed over before the command that opens the dialog, and must have run
        // by the time Declenche() returns.
        puis([&](QDialog&) {
            vu = true;
            EXPECT_EQ(Controle<QPushButton>(selection, u"supprimer"_s).isEnabled(), attendu);
            EXPECT_EQ(Controle<QPushButton>(selection, u"modifier"_s).isEnabled(), attendu);
            EXPECT_EQ(Controle<QPushButton>(selection, u"calculer"_s).isEnabled(), attendu);
        });
        Declenche(f(), QStringLiteral("biorythme"));
        EXPECT_TRUE(vu);
        arrete();
        // An index that selected nothing is not kept as read: 57, 3 and -2 are all written back as
        // -1, while 1 stays 1.
        EXPECT_TRUE(litIni().contains(u"ItIndex=%1\r\n"_s.arg(attendu ? c.itIndex : -1)));
    }
}

// Where each window stands at start: designed, centred, or at the corner.
struct Place
{
    const char* nom;
    // A function rather than a pointer to the window, because the table is built before any
    // application exists and serves a new one in each test.
    QWidget* (*fenetre)(Application&);
    QPoint dessin; // designed place; (-1, -1): centred
};

const Place Places[] = {
    {"Form1", [](Application& a) -> QWidget* { return a.fenetrePrincipale; }, {312, 194}},
    {"Fselect", [](Application& a) -> QWidget* { return a.dialogueSelection; }, {301, 276}},
    {"FAjout", [](Application& a) -> QWidget* { return a.dialogueAjout; }, {438, 289}},
    {"Fmodif", [](Application& a) -> QWidget* { return a.dialogueModification; }, {386, 339}},
    {"Fperiode", [](Application& a) -> QWidget* { return a.dialoguePeriode; }, {398, 227}},
    {"Faffinite", [](Application& a) -> QWidget* { return a.fenetreAffinites; }, {443, 218}},
    {"Fquota", [](Application& a) -> QWidget* { return a.fenetreJour; }, {0, 0}},
    {"Annoscop", [](Application& a) -> QWidget* { return a.fenetreAnnorama; }, {-1, -1}},
    {"Prefer", [](Application& a) -> QWidget* { return a.dialoguePreferences; }, {-1, -1}},
};

// Expected corner of a window centred on a 1280 by 800 screen, worked out from the size with its
// frame. The division drops the half pixel: a frame of 632 by 339 gives (324, 230).
QPoint centre(const QWidget& fenetre)
{
    const QSize taille = fenetre.frameGeometry().size();
    return {(1280 - taille.width()) / 2, (800 - taille.height()) / 2};
}

TEST_F(Parametres, FileWithoutTheirSectionsLeavesWindowsAtTheirDesignedPlaces)
{
    // An unrelated section is enough to make the file exist, and that is what separates this case
    // from a first run, where the dialogs are centred instead.
    ecritIni(u"[Autre]\nCle=1\n"_s);
    demarre();
    for (const Place& p : Places) {
        SCOPED_TRACE(p.nom);
        const QWidget& fenetre = *p.fenetre(*app);
        // The pair (-1, -1) is a marker, not a place, so it is replaced by the centre computed
        // from the window's actual size.
        EXPECT_EQ(fenetre.pos(), p.dessin == QPoint(-1, -1) ? centre(fenetre) : p.dessin);
    }
    EXPECT_EQ(f().frameGeometry().size(), QSize(632, 339));
}

TEST_F(Parametres, FirstRunCentresTheDialogsAndPutsTheDayWindowInTheCorner)
{
    // No settings file is written beforehand: its absence is what makes this a first run.
    demarre();
    for (const Place& p : Places) {
        SCOPED_TRACE(p.nom);
        const QWidget& fenetre = *p.fenetre(*app);
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (std::string_view(p.nom) == "Form1") {
            // On a first run the main window takes the full 1280 pixels of width, so only its
            // height is centred.
            EXPECT_EQ(fenetre.pos().x(), 0);
            EXPECT_EQ(fenetre.frameGeometry().width(), 1280);
            EXPECT_EQ(fenetre.pos().y(), centre(fenetre).y());
        } else if (std::string_view(p.nom) == "Fquota") {
            EXPECT_EQ(fenetre.pos(), QPoint(0, 0));
        } else {
            EXPECT_EQ(fenetre.pos(), centre(fenetre));
        }
    }
}

TEST_F(Parametres, KeysAreWrittenInTheirOrder)
{
    // A first run: the file is created at exit, each key appended as written.
    ecritPersonnes({u"Paul né(e) le 03/11/1975"_s});
    demarre();
    // A person has to be selected before the calculation, as the title, Prenom and DateIndividu
    // expected below come from that entry.
    Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).setItemIndex(0);
    puis([&](QDialog&) { Controle<QPushButton>(*app->dialoguePeriode, u"calculer"_s).click(); });
    Declenche(f(), QStringLiteral("autrePeriode"));
    arrete();

    // Whole lists are compared, so a missing, extra or moved key fails the test, not just a wrong
    // value.
    EXPECT_EQ(cles(u"Form1"_s), (QStringList{u"Gauche"_s, u"Haut"_s, u"Largeur"_s, u"Hauteur"_s, u"Titre"_s,
                                             u"Aide_Visible"_s, u"Fen_Tjrs_Vis"_s}));
    EXPECT_EQ(cles(u"Fperiode"_s),
              (QStringList{u"Gauche"_s, u"Haut"_s, u"Mois"_s, u"Annee"_s, u"dernier_jour"_s, u"DateCalcul"_s,
                           u"DateIndividu"_s, u"Prenom"_s, u"LeMois"_s}));
    const QString ini = litIni();
    for (const QString& ligne :
         {u"Titre=Biorythme de Paul né(e) le 03/11/1975 pour le mois de mai 2004\r\n"_s,
          u"Aide_Visible=True\r\n"_s, u"Fen_Tjrs_Vis=False\r\n"_s, u"Mois=5\r\n"_s, u"Annee=2004\r\n"_s,
          u"dernier_jour=31\r\n"_s, u"DateCalcul=01/05/2004\r\n"_s, u"DateIndividu=03/11/1975\r\n"_s,
          u"Prenom=Paul\r\n"_s, u"LeMois=de mai 2004\r\n"_s})
        EXPECT_TRUE(ini.contains(ligne)) << ligne.toStdString();
}

TEST_F(Parametres, NeverShownMainWindowAndYearOverviewWriteTheirOptionsFromTheirState)
{
    // The two windows store the same kind of option differently: True or False for the main
    // window, 1 or 0 under TJV for the year overview.
    ecritIni(u"[Form1]\nTitre=Ancien\nFen_Tjrs_Vis=True\n[Annoscop]\nTJV=1\n"_s);
    demarre();
    // The test is about windows that were never shown, so it stops here if one is visible.
    ASSERT_FALSE(f().isVisible());
    ASSERT_FALSE(app->fenetreAnnorama->isVisible());
    EXPECT_EQ(app->ctx.principal.Titre(), u"Ancien"_s);
    EXPECT_TRUE(app->ctx.principal.ToujoursVisible());
    EXPECT_TRUE(app->ctx.annorama.ToujoursVisible());

    // The ticks and the caption show the state as it changes.
    app->ctx.principal.fixeTitre(u"Nouveau"_s);
    app->ctx.principal.fixeAideVisible(false);
    app->ctx.principal.fixeToujoursVisible(false);
    app->ctx.annorama.fixeToujoursVisible(false);
    EXPECT_EQ(f().windowTitle(), u"Nouveau"_s);
    EXPECT_FALSE(Controle<QAction>(f(), QStringLiteral("aideVisible")).isChecked());
    EXPECT_FALSE(Infobulles::actives());
    EXPECT_FALSE(Controle<QAction>(f(), QStringLiteral("toujoursVisible")).isChecked());
    EXPECT_FALSE(Controle<QAction>(*app->fenetreAnnorama, u"toujoursVisible"_s).isChecked());

    // What the controls say behind the state's back is not what is kept.
    f().setWindowTitle(u"Autre"_s);
    Controle<QAction>(f(), QStringLiteral("aideVisible")).setChecked(true);
    Controle<QAction>(*app->fenetreAnnorama, u"toujoursVisible"_s).setChecked(true);
    // Were the controls the source, the file would now say Titre=Autre, Aide_Visible=True and
    // TJV=1; the lines expected below are those of the state.
    arrete();
    const QString ini = litIni();
    for (const QString& ligne :
         {u"Titre=Nouveau\r\n"_s, u"Aide_Visible=False\r\n"_s, u"Fen_Tjrs_Vis=False\r\n"_s, u"TJV=0\r\n"_s})
        EXPECT_TRUE(ini.contains(ligne)) << ligne.toStdString() << "\n" << ini.toStdString();
}

TEST_F(Parametres, ReadOnlyFileIsNotChangedAndOnlyTwoWindowsSaySo)
{
    ecritIni(u"[Form1]\nTitre=Ancien\n"_s);
    ecritPersonnes({u"Zoé né(e) le 12/07/2001"_s, u"Anne né(e) le 01/02/1990"_s});
    // Taken before the run, so that the comparison covers every byte and not only the keys the
    // test knows.
    const QByteArray octets = litOctets(cheminIni());
    ASSERT_TRUE(QFile::setPermissions(cheminIni(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    demarre();
    arrete();
    EXPECT_EQ(litOctets(cheminIni()), octets);
    const QString erreur = u"Impossible d'écrire dans %1"_s.arg(QDir::toNativeSeparators(cheminIni()));
    // The list must hold the same message exactly twice: the other windows stay silent about the
    // file they could not write.
    EXPECT_EQ(messages.erreurs, (QStringList{erreur, erreur}));
    EXPECT_TRUE(messages.informations.isEmpty());
    // The person file is saved all the same, sorted.
    EXPECT_EQ(litOctets(cheminDat()),
              QByteArray("Anne n\xE9(e) le 01/02/1990\r\nZo\xE9 n\xE9(e) le 12/07/2001\r\n"));
}

} // namespace
} // namespace cyc::test

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Hand-edited sizes at the ends of the integer range are kept within what a
// screen can hold, both ways.
TEST_F(Parametres, ExtremeStoredSizesAreKeptWithinWhatAScreenHolds)
{
    // The two extremes are crossed between the windows, so width and height each meet both the
    // smallest and the largest 32-bit integer.
    ecritIni(u"[Form1]\nLargeur=-2147483648\nHauteur=2147483647\n"
             u"[Prefer]\nLargeur=2147483647\nHauteur=-2147483648\n"_s);
    demarre();
    for (QWidget* fenetre :
         {static_cast<QWidget*>(app->fenetrePrincipale), static_cast<QWidget*>(app->dialoguePreferences)}) {
        const QSize taille = fenetre->frameGeometry().size();
        EXPECT_GE(taille.width(), 1);
        EXPECT_GE(taille.height(), 1);
        EXPECT_LE(taille.width(), TailleMaxFenetre);
        EXPECT_LE(taille.height(), TailleMaxFenetre);
    }
    arrete();
}

} // namespace
} // namespace cyc::test

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Counts the files the writer puts in place, by name, and lets each save
// happen as usual.
class DisqueCompteur : public Disque
{
public:
    QMap<QString, int> remplacements;
    int renomme(const QByteArray& de, const QByteArray& vers) override
    {
        // Counted under the destination's name, since that is the file being replaced, and before
        // the call, so an attempt that fails counts too.
        ++remplacements[QFileInfo(QFile::decodeName(vers)).fileName()];
        return Disque::renomme(de, vers);
    }
};

// Puts the counting disk in the place of the usual one for the length of a test, so that the
// replacements made by a whole run can be counted by file.
class UneEcriture : public Parametres
{
protected:
    void SetUp() override
    {
        Parametres::SetUp();
        DisqueCourant.remplace([this]() -> Disque& { return disque; });
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the base fixture is taken down while the counting disk still
        // stands. The function installed there holds this, so it must be removed before the
        // fixture and its disk are destroyed.
        Parametres::TearDown();
        DisqueCourant.remplace({});
    }
    DisqueCompteur disque;
};

// The end of a run replaces the settings file once, and leaves a person file
// alone whose bytes would not change.
TEST_F(UneEcriture, AnEndReplacesTheSettingsFileOnceAndAnUnchangedPersonFileNever)
{
    ecritIni(u"[Form1]\nTitre=Ancien\n"_s);
    ecritPersonnes({u"Anne né(e) le 01/02/1990"_s, u"Zoé né(e) le 12/07/2001"_s});
    demarre();
    arrete();
    EXPECT_EQ(disque.remplacements.value(u"cyclorelle.ini"_s), 1);
    // value() gives 0 for a name never counted, so this holds when the person file was not touched
    // at all.
    EXPECT_EQ(disque.remplacements.value(u"cyclorelle.DAT"_s), 0);

    // Out of order, the same persons are written once, sorted.
    disque.remplacements.clear();
    ecritPersonnes({u"Zoé né(e) le 12/07/2001"_s, u"Anne né(e) le 01/02/1990"_s});
    demarre();
    arrete();
    EXPECT_EQ(disque.remplacements.value(u"cyclorelle.ini"_s), 1);
    EXPECT_EQ(disque.remplacements.value(u"cyclorelle.DAT"_s), 1);
    EXPECT_EQ(litOctets(cheminDat()),
              QByteArray("Anne n\xE9(e) le 01/02/1990\r\nZo\xE9 n\xE9(e) le 12/07/2001\r\n"));
}

// The one write gives the bytes the windows gave when each replaced the file
// with its own section, last created first: for each starting file, the same
// run's state is written both ways and compared.
struct CasFichier
{
    const char* nom;
    const char* octets; // nullptr: no file
};

// A missing file and an empty one are separate cases. The hand-edited one mixes LF and CRLF,
// changes the case of names, gives the month as 0x0B, that is 11, and a year of 3100, above the
// upper bound of 3000.
const CasFichier CasFichiers[] = {
    {"NoFile", nullptr},
    {"EmptyFile", ""},
    {"AWholeFileOfAnEarlierRun",
     "[Prefer]\r\nGauche=10\r\nHaut=20\r\nLargeur=300\r\nHauteur=200\r\nUpDown1=-18\r\n[Annoscop]\r\nGauche="
     "5\r\n"
     "[Fquota]\r\nGauche=0\r\nHaut=0\r\n[Fperiode]\r\nMois=5\r\nAnnee=2004\r\nPrenom=Zo\xE9\r\n"
     "[Fselect]\r\nItIndex=1\r\n[Form1]\r\nTitre=Biorythme\r\nAide_Visible=True\r\n"},
    {"HandEditedWithOtherSectionsCommentsAndLineEnds",
     "; mes r\xE9glages\n[form1]\nTITRE = \"Mon "
     "titre\"\n\n[Autre]\ncle=valeur\r\n[FPERIODE]\nmois=0x0B\nAnnee=3100"},
    {"AnUnterminatedLastLineEndingInCR", "[Fselect]\r\nItIndex=0\r"},
};

void PrintTo(const CasFichier& cas, std::ostream* os)
{
    *os << cas.nom;
}

class FichierDeDepart : public Parametres, public ::testing::WithParamInterface<CasFichier>
{
};

TEST_P(FichierDeDepart, OneWriteGivesTheBytesOfOneReplacementPerWindow)
{
    const CasFichier& cas = GetParam();
    if (cas.octets)
        ecritOctets(cheminIni(), QByteArray(cas.octets));
    ecritPersonnes({u"Anne né(e) le 01/02/1990"_s, u"Łukasz né(e) le 03/04/1985"_s});
    demarre();
    // A name outside the file's code page in the state, as a hand-edited
    // person file can give.
    TCalculCourant calcul = app->ctx.calcul.CalculCourant;
    // Ł has no place in the file's single-byte code page, so both ways of writing must treat it
    // alike to give equal bytes.
    calcul.fixePrenom(u"Łukasz"_s);
    app->ctx.calcul.fixe(calcul);

    // The comparison file starts from the same bytes as the real one, or is likewise absent,
    // because existing sections and comments affect the result.
    const QString ancien = chemin(u"une-par-fenetre.ini"_s);
    if (cas.octets)
        ecritOctets(ancien, QByteArray(cas.octets));
    // Opens the file anew for each window, so each one builds on what the previous one saved. The
    // parameter is auto because the windows are of different types.
    const auto ecritSeule = [&](auto* fenetre) {
        IniFile ini(ancien);
        ini.commenceLot();
        fenetre->ecritParametres(ini);
        ini.Enregistre();
    };
    // The order matters: a section not yet in the file is added as its window writes, so another
    // order would give other bytes. All of this must happen before arrete(), while the windows and
    // their state still exist.
    ecritSeule(app->dialoguePreferences);
    ecritSeule(app->fenetreAnnorama);
    ecritSeule(app->fenetreJour);
    ecritSeule(app->fenetreAffinites);
    ecritSeule(app->dialoguePeriode);
    ecritSeule(app->dialogueModification);
    ecritSeule(app->dialogueAjout);
    ecritSeule(app->dialogueSelection);
    ecritSeule(app->fenetrePrincipale);
    arrete();
    const QByteArray attendu = litOctets(ancien);
    // Guards the comparison below, which two empty files would also satisfy.
    EXPECT_FALSE(attendu.isEmpty());
    EXPECT_EQ(litOctets(cheminIni()).toStdString(), attendu.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cas, FichierDeDepart, ::testing::ValuesIn(CasFichiers),
                         [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace cyc::test

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Gives the header lines with their brackets, in file order and with any repeats, so that order
// and count can both be checked.
QStringList sections(const QString& texte)
{
    QStringList noms;
    for (const QString& ligne : texte.split(u"\r\n"_s))
        if (ligne.startsWith(u'['))
            noms.append(ligne);
    return noms;
}

// A first run ends with the windows' nine sections; the later commands'
// sections come after [Form1], each only once its command was used.
TEST_F(Parametres, LaterSectionsComeAfterTheWindowsOnlyOnceTheirCommandWasUsed)
{
    demarre();
    arrete();
    const QStringList neuf = sections(litIni());
    EXPECT_EQ(neuf.size(), 9) << neuf.join(u' ').toStdString();
    EXPECT_EQ(neuf.last(), u"[Form1]"_s);

    // The second run starts from the file the first one left, so its nine sections are already
    // there and must keep their places.
    demarre();
    // Setting the state directly stands in for using the two commands, and is enough for their
    // sections to be written at exit.
    app->ctx.dossiers.fixeDossier(EtatDossiers::Genre::Export, dossier.path());
    app->ctx.rappels.fixe({{u"Anne né(e) le 01/02/1990"_s}, 2, QTime(9, 30), false, true});
    arrete();
    const QStringList onze = sections(litIni());
    EXPECT_EQ(onze.mid(0, 9), neuf);
    EXPECT_EQ(onze.mid(9), (QStringList{u"[Dossiers]"_s, u"[Rappels]"_s}));
}

// A followed person who is modified is followed under the new entry; one who
// is deleted is dropped; the keys are numbered again from 1.
TEST_F(Parametres, FollowedPersonsFollowTheRegister)
{
    ecritPersonnes(
        {u"Anne né(e) le 01/02/1990"_s, u"Paul né(e) le 03/11/1975"_s, u"Zoé né(e) le 12/07/2001"_s});
    ecritIni(u"[Rappels]\nPersonne1=Anne né(e) le 01/02/1990\nPersonne2=Paul né(e) le 03/11/1975\n"
             u"Personne3=Zoé né(e) le 12/07/2001\nJours=3\n"_s);
    demarre();
    const ListePersonnes& liste = app->ctx.personnes;
    // Each index is looked up just before use, through a reference to the live list: deleting Anne
    // moves Paul from 1 to 0, so an index taken earlier would point at Zoé.
    app->ctx.registre.supprime(liste.IndexOf(u"Anne né(e) le 01/02/1990"_s));
    app->ctx.registre.modifie(liste.IndexOf(u"Paul né(e) le 03/11/1975"_s), u"Paulo né(e) le 03/11/1975"_s);
    // Checked before arrete(): the followed persons change together with the register, not only
    // when the file is saved.
    EXPECT_EQ(app->ctx.rappels.choix().personnes,
              (QStringList{u"Paulo né(e) le 03/11/1975"_s, u"Zoé né(e) le 12/07/2001"_s}));
    arrete();
    const QString ini = litIni();
    EXPECT_TRUE(ini.contains(u"[Rappels]\r\nPersonne1=Paulo né(e) le 03/11/1975\r\nPersonne2=Zoé né(e) le "
                             u"12/07/2001\r\nJours=3\r\n"_s))
        << ini.toStdString();
    // Three persons were read and two remain, so the old third key must be removed, not left
    // behind with Zoé's entry.
    EXPECT_FALSE(ini.contains(u"Personne3"_s));
}

} // namespace
} // namespace cyc::test
