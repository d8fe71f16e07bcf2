// Start-up and exit: the windows created once, the current calculation
// restored from the settings file and saved back, the first run.
#include <QDir>
#include <QToolButton>

#include "AppFixture.h"
#include "Commande.h"
#include "Controle.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "noyau/fichiers/Windows1252.h"
#include "plateforme/Controles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Each test writes a settings file or leaves it absent, calls demarre(), checks the live windows
// and the current calculation, and in some cases calls arrete() to check what the exit wrote.
class Demarrage : public ApplicationTest
{
protected:
    // Goes through app at each call, so after a second demarre() it reads the application then
    // running; a reference kept across a restart would not follow.
    const TCalculCourant& calcul() { return app->ctx.calcul.CalculCourant; }
};

TEST_F(Demarrage, FirstRunShowsTheEmptyChartAndCreatesNineSections)
{
    demarre();
    EXPECT_EQ(calcul(), TCalculCourant{});
    EXPECT_TRUE(app->fenetrePrincipale->prete());
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), QStringLiteral("Cyclorelle"));
    // Full screen width at the left edge, vertically centred.
    EXPECT_EQ(app->fenetrePrincipale->pos().x(), 0);
    EXPECT_EQ(app->fenetrePrincipale->frameGeometry().width(), 1280);
    // Integer division: a frame 600 high on the 800-high screen would sit at y = 100.
    EXPECT_EQ(app->fenetrePrincipale->pos().y(),
              (800 - app->fenetrePrincipale->frameGeometry().height()) / 2);

    app->fenetrePrincipale->show();
    EXPECT_FALSE(
        Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonImprimer")).isEnabled());
    // A redraw with no person must leave the bare title alone and still set a positive day step.
    app->fenetrePrincipale->retraceCourbes();
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(), QStringLiteral("Cyclorelle"));
    EXPECT_GT(app->fenetrePrincipale->pasJour, 0);
    // Nothing may write the settings before the exit, so the sections checked below all come from
    // arrete().
    EXPECT_FALSE(QFile::exists(cheminIni()));

    arrete();
    const QString ini = litIni();
    QStringList sections;
    for (const QString& ligne : ini.split(QStringLiteral("\r\n")))
        if (ligne.startsWith(QLatin1Char('[')))
            sections.append(ligne);
    // List equality also compares order, so moving a section in the file fails here as surely as
    // losing one.
    EXPECT_EQ(
        sections,
        (QStringList{QStringLiteral("[Prefer]"), QStringLiteral("[Annoscop]"), QStringLiteral("[Fquota]"),
                     QStringLiteral("[Faffinite]"), QStringLiteral("[Fperiode]"), QStringLiteral("[Fmodif]"),
                     QStringLiteral("[FAjout]"), QStringLiteral("[Fselect]"), QStringLiteral("[Form1]")}));
    // An unset date is written as the zero date, 30/12/1899, and not as an empty value; the
    // restart below must read it back as unset.
    EXPECT_TRUE(ini.contains(QStringLiteral("DateCalcul=30/12/1899\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("DateIndividu=30/12/1899\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Prenom=\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("LeMois=\r\n")));

    // The next start restores the same empty state.
    demarre();
    EXPECT_EQ(calcul(), TCalculCourant{});
}

TEST_F(Demarrage, SettingsNamingAPersonAndAMonthGiveTheirChart)
{
    // LeMois carries its own "de", because the title puts it straight after "pour le mois".
    ecritIni(QStringLiteral("[Fperiode]\nMois=5\nAnnee=2004\ndernier_jour=31\nDateCalcul=01/05/2004\n"
                            "DateIndividu=03/11/1975\nPrenom=Zoé\nLeMois=de mai 2004\n"));
    demarre();
    EXPECT_EQ(calcul().Prenom, QStringLiteral("Zoé"));
    EXPECT_EQ(calcul().DateIndividu, (Date{1975, 11, 3}));
    EXPECT_EQ(calcul().DateCalcul, (Date{2004, 5, 1}));
    app->fenetrePrincipale->show();
    app->fenetrePrincipale->retraceCourbes();
    EXPECT_EQ(app->fenetrePrincipale->windowTitle(),
              QStringLiteral("Biorythme de Zoé né(e) le 03/11/1975 pour le mois de mai 2004"));
    EXPECT_TRUE(Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonImprimer")).isEnabled());

    arrete();
    // Compared as raw bytes to pin the encoding: é must be the single byte E9 of Windows-1252,
    // where UTF-8 would give C3 A9.
    const QByteArray octets = litOctets(cheminIni());
    EXPECT_TRUE(octets.contains(QByteArray("Prenom=Zo\xE9\r\n")));
    EXPECT_TRUE(octets.contains(QByteArray("DateCalcul=01/05/2004\r\n")));
    EXPECT_TRUE(octets.contains(QByteArray("DateIndividu=03/11/1975\r\n")));
    EXPECT_TRUE(octets.contains(QByteArray("LeMois=de mai 2004\r\n")));
    EXPECT_TRUE(octets.contains(
        QByteArray("Titre=Biorythme de Zo\xE9 n\xE9(e) le 03/11/1975 pour le mois de mai 2004\r\n")));
}

// nom becomes the end of the test's name, so it must be unique and hold only characters GoogleTest
// accepts there; section is the whole settings text, not one section's name.
struct CasRestauration
{
    const char* nom;
    const char16_t* section;
    QString prenom;
    Date dateCalcul;
    QString leMois;
};

class Restauration : public Demarrage, public ::testing::WithParamInterface<CasRestauration>
{
};

TEST_P(Restauration, RestoresTheCurrentCalculation)
{
    const CasRestauration& cas = GetParam();
    ecritIni(QString::fromUtf16(cas.section));
    demarre();
    EXPECT_EQ(calcul().Prenom, cas.prenom);
    EXPECT_EQ(calcul().DateCalcul, cas.dateCalcul);
    EXPECT_EQ(calcul().LeMois, cas.leMois);
    // A value that cannot be used falls back silently: no case may raise a message box at start.
    EXPECT_TRUE(messages.informations.isEmpty());
    EXPECT_TRUE(messages.erreurs.isEmpty());
}

// Adjacent literals are joined by the compiler: 16 characters, four times 64, four times 256. That
// is one more than the 255 the LongName case expects back, so the last one must be cut.
#define A16 u"aaaaaaaaaaaaaaaa"
#define A64 A16 A16 A16 A16
#define LONG256 A64 A64 A64 A64

// NoName is recognised only in that exact case, so "noname" stays an ordinary first name.
// 31/02/2004 is well formed but does not exist, and gives DateZero like plain garbage.
// QuotedValues shows that section and key names ignore case, that spaces around the equals sign
// are dropped, and that either kind of quote is removed while the space inside it is kept.
INSTANTIATE_TEST_SUITE_P(
    Cas, Restauration,
    ::testing::Values(
        CasRestauration{"NoName", u"[Fperiode]\nPrenom=NoName\nLeMois=NoMois\n", QString(), DateZero,
                        QString()},
        CasRestauration{"NoNameOtherCase", u"[Fperiode]\nPrenom=noname\n", QStringLiteral("noname"), DateZero,
                        QString()},
        CasRestauration{"EmptyName", u"[Fperiode]\nPrenom=\nDateCalcul=NoDate\n", QString(), DateZero,
                        QString()},
        CasRestauration{"NotADate", u"[Fperiode]\nDateCalcul=31/02/2004\n", QString(), DateZero, QString()},
        CasRestauration{"GarbageDate", u"[Fperiode]\nDateCalcul=\x01\xFF zz\n", QString(), DateZero,
                        QString()},
        CasRestauration{"QuotedValues", u"[fperiode]\nprenom = \"Léa \"\ndatecalcul='01/06/2004'\n",
                        QStringLiteral("Léa "), Date{2004, 6, 1}, QString()},
        CasRestauration{"LongName", u"[Fperiode]\nPrenom=" LONG256 u"\n", QString(255, QLatin1Char('a')),
                        DateZero, QString()}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Demarrage, ZeroDateIsWrittenAndReadBack)
{
    ecritIni(QStringLiteral("[Fperiode]\nDateCalcul=30/12/1899\nDateIndividu=30/12/1899\n"));
    demarre();
    EXPECT_EQ(calcul().DateCalcul, DateZero);
    // Counting 1 January of year 1 as day 1: 1898 full years give 692770 days plus 460 leap days,
    // and 30 December is day 364 of 1899, hence 693594.
    EXPECT_EQ(Quantieme(calcul().DateCalcul), 693594);
}

TEST_F(Demarrage, GarbageInEveryKeyFallsBackWithoutCrashing)
{
    // Mixes bytes that are not plain text, numbers that are malformed, out of range or too large
    // for 32 bits, and an impossible date, then ends in a 200000-byte line with no line break. It
    // is written as bytes so that no text conversion alters it.
    QByteArray garbage = "[Form1]\r\nGauche=\xFF\xFE\r\nHaut=0x\r\nLargeur=-99999999999\r\nHauteur=abc\r\n"
                         "Titre=\x81\x8D\x7Fzz\r\nAide_Visible=1\r\n[Fperiode]\r\nMois=-3\r\nAnnee=x\r\n"
                         "dernier_jour=2147483647\r\nDateCalcul=99/99/9999\r\n[Fselect]\r\nItIndex=-7\r\n"
                         "[Prefer]\r\nUpDown1=500\r\nUpDown11=-500\r\nLargeur=0\r\n[Annoscop]\r\nTJV=oui\r\n";
    garbage.append(QByteArray(200000, '\x01'));
    ecritOctets(cheminIni(), garbage);
    demarre();
    app->fenetrePrincipale->show();
    app->fenetrePrincipale->retraceCourbes();
    // Mois=-3 is brought up to the lowest month, 1, while Annee=x is no number at all and gives
    // way to 2004. The dialog is never shown here, so its controls must already have been built at
    // start.
    EXPECT_EQ(Controle<UpDown>(*app->dialoguePeriode, u"flechesMois"_s).Position(), 1);
    EXPECT_EQ(Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).Position(), 2004);
    EXPECT_EQ(calcul().DateCalcul, DateZero);
    // The exit is part of the test: it has to save the state that came out of these values without
    // failing.
    arrete();
}

TEST_F(Demarrage, UnwritableFolderDoesNotStopTheExit)
{
    demarre();
    const QString ailleurs = chemin(QStringLiteral("absent/sous-dossier"));
    // The first application is destroyed before the second is constructed; assigning straight from
    // make_unique would have both alive for a moment. The new one gets a folder that was never
    // created, and cree() is called by hand because demarre() is not used for it.
    app.reset();
    app = std::make_unique<Application>(ailleurs);
    app->cree();
    arrete();
    // Only the two windows that report a failed settings write said so, with
    // the system's reason on a second line, and the person file that could
    // not be saved is named; the person file is tried first, before any box.
    ASSERT_EQ(messages.erreurs.size(), 3);
    // The message shows the path in the system's own form, with backslashes on Windows, so the
    // expected text is converted too.
    const QString ini = QDir::toNativeSeparators(QDir(ailleurs).filePath(QStringLiteral("cyclorelle.ini")));
    for (int i : {0, 1}) {
        const QStringList lignes = messages.erreurs[i].split(QStringLiteral("\r\n"));
        // Stops the test before lignes[1] is read if the reason is missing.
        ASSERT_EQ(lignes.size(), 2) << messages.erreurs[i].toStdString();
        EXPECT_EQ(lignes[0], QStringLiteral("Impossible d'écrire dans %1").arg(ini));
        EXPECT_FALSE(lignes[1].isEmpty());
    }
    // Only the start is compared, as the text after it is not fixed here. The index is the order
    // of the messages, not that of the writes.
    EXPECT_TRUE(
        messages.erreurs[2].startsWith(QStringLiteral("Impossible d'enregistrer la liste des personnes")));
}

} // namespace
} // namespace cyc::test
