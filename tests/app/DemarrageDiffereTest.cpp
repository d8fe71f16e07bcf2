// The windows that build their controls on their first showing: at start they
// do what they must (settings read, persons loaded, weights set) and nothing
// more; at the end they write exactly what windows built at start would.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "application/DialogueAPropos.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "courbes/FenetreJour.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueModification.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QStringList Personnes{u"Zoé né(e) le 01/02/1990"_s, u"Anne né(e) le 03/04/1985"_s,
                            u"Élise né(e) le 05/06/2001"_s, u"Bruno né(e) le 07/08/1970"_s};

class DemarrageDiffere : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        construitLesFenetres = false;
    }

    QList<QWidget*> differees()
    {
        return {app->dialogueSelection, app->dialogueAjout,      app->dialogueModification,
                app->dialoguePeriode,   app->fenetreAffinites,   app->dialogueAPropos,
                app->fenetreJour,       app->dialoguePreferences};
    }
};

TEST_F(DemarrageDiffere, StartDoesItsWorkWithoutBuildingTheControls)
{
    ecritPersonnes(Personnes);
    ecritIni(u"[Fselect]\nItIndex=2\n[Prefer]\nUpDown1=-99\nUpDown11=99\nUpDown7=12\n"
             "[Fperiode]\nAnnee=1999\nDateCalcul=01/03/2004\nDateIndividu=14/07/1980\nPrenom=Paul\n"_s);
    demarre();
    for (QWidget* fenetre : differees()) {
        SCOPED_TRACE(fenetre->metaObject()->className());
        EXPECT_TRUE(fenetre->findChildren<QWidget*>().isEmpty());
        EXPECT_FALSE(dynamic_cast<Differe&>(*fenetre).estConstruit());
    }
    // Persons loaded, selection restored, weights read and kept in range.
    EXPECT_EQ(app->ctx.personnes.count(), 4);
    EXPECT_EQ(app->ctx.personnes.ItemIndex(), 2);
    EXPECT_EQ(app->ctx.personnes.TexteSelectionne(), u"Élise né(e) le 05/06/2001"_s);
    EXPECT_EQ(app->ctx.poids.valeur(0), -30);
    EXPECT_EQ(app->ctx.poids.valeur(6), 12);
    EXPECT_EQ(app->ctx.poids.valeur(10), 10);
    // The current calculation is restored at start: the main window draws it.
    EXPECT_EQ(app->ctx.calcul.CalculCourant.Prenom, u"Paul"_s);
    EXPECT_EQ(app->ctx.calcul.CalculCourant.DateIndividu, (Date{1980, 7, 14}));
    // The main window's buttons follow the list and the selection as before.
    // (the File menu's items that need a selection and a list, as it opens).
    emit Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuFichier")).aboutToShow();
    EXPECT_TRUE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("autrePeriode")).isEnabled());
    EXPECT_TRUE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("affinites")).isEnabled());
}

TEST_F(DemarrageDiffere, FirstShowingBuildsTheControlsFromWhatWasReadAtStart)
{
    ecritPersonnes(Personnes);
    ecritIni(u"[Fselect]\nItIndex=1\n[Prefer]\nUpDown11=99\n"
             "[Faffinite]\nprenom1=Anne\nItIndex1=3\nItIndex2=9\n"_s);
    demarre();

    QString choisi;
    puis([&](QDialog& d) {
        auto& selection = static_cast<DialogueSelection&>(d);
        choisi = Controle<ListeDeroulantePersonnes>(selection, u"liste"_s).currentText();
        EXPECT_TRUE(Controle<QPushButton>(selection, u"calculer"_s).isEnabled());
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("biorythme"));
    EXPECT_EQ(choisi, u"Bruno né(e) le 07/08/1970"_s);

    // The year overview takes the period's year: here that of the day the
    // program started, the settings holding none, even past midnight; the
    // period dialog need not be built for that.
    Horloge::Aujourdhui.remplace([] { return Date{2005, 1, 1}; });
    EXPECT_EQ(app->ctx.periode.Annee(), 2004);
    EXPECT_FALSE(app->dialoguePeriode->estConstruit());
    app->dialoguePeriode->construit();
    EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"mois"_s).text(), u"mai"_s);
    EXPECT_EQ(Controle<UpDown>(*app->dialoguePeriode, u"flechesAnnee"_s).Position(), 2004);

    app->dialoguePreferences->show();
    ASSERT_TRUE(app->dialoguePreferences->estConstruit());
    EXPECT_EQ(Controle<UpDown>(*app->dialoguePreferences, u"flechesEchelle"_s).Position(), 10);
    EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePreferences, u"champEchelle"_s).text(), u"10"_s);
    app->dialoguePreferences->hide();

    puis([](QDialog& d) {
        auto& affinites = static_cast<FenetreAffinites&>(d);
        EXPECT_EQ(Controle<QLabel>(affinites, u"premierPrenom"_s).text(), u"Anne"_s);
        const auto& liste1 = Controle<QComboBox>(affinites, u"premierePersonne"_s);
        EXPECT_EQ(liste1.count(), 4);
        EXPECT_EQ(liste1.currentText(), u"Zoé né(e) le 01/02/1990"_s);
        EXPECT_EQ(Controle<QComboBox>(affinites, u"secondePersonne"_s).currentIndex(), -1);
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("affinites"));
    EXPECT_EQ(dialoguesSansScript, 0);
}

TEST_F(DemarrageDiffere, SettingsAreWrittenFromTheWindowStateWithoutBuildingTheControls)
{
    ecritPersonnes(Personnes);
    ecritIni(
        u"[Faffinite]\nprenom1=Anne\nPhy=12 %\nItIndex1=1\nItIndex2=9\n[Fperiode]\nMois=8\nAnnee=1999\n"_s);
    demarre();
    app->ctx.periode.fixeAnnee(2010);
    app->enregistreTout();
    for (QWidget* fenetre : differees()) {
        SCOPED_TRACE(fenetre->metaObject()->className());
        EXPECT_FALSE(dynamic_cast<Differe&>(*fenetre).estConstruit());
    }
    const QString ini = litIni();
    for (const QString& ligne :
         {u"prenom1=Anne"_s, u"Phy=12 %"_s, u"ItIndex1=1"_s, u"ItIndex2=-1"_s, u"Mois=8"_s, u"Annee=2010"_s})
        EXPECT_TRUE(ini.contains(ligne)) << ligne.toStdString() << "\n" << ini.toStdString();
}

TEST_F(DemarrageDiffere, AClickOnTheChartFillsTheDayWindowBuiltThen)
{
    ecritIni(u"[Fperiode]\nMois=3\nAnnee=2004\ndernier_jour=31\nDateCalcul=01/03/2004\n"
             "DateIndividu=14/07/1980\nPrenom=Paul\nLeMois=de mars 2004\n"
             "[Fquota]\nGauche=40\nHaut=50\n"_s);
    demarre();
    EXPECT_FALSE(app->fenetreJour->estConstruit());
    EXPECT_EQ(app->fenetreJour->pos(), QPoint(40, 50));
    app->fenetrePrincipale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->fenetrePrincipale));
    const QPoint milieu =
        Controle<QWidget>(*app->fenetrePrincipale, QStringLiteral("courbes")).rect().center();
    QTest::mousePress(&Controle<QWidget>(*app->fenetrePrincipale, QStringLiteral("courbes")), Qt::LeftButton,
                      {}, milieu);
    QTest::mouseRelease(&Controle<QWidget>(*app->fenetrePrincipale, QStringLiteral("courbes")),
                        Qt::LeftButton, {}, milieu);
    ASSERT_TRUE(app->fenetreJour->estConstruit());
    EXPECT_TRUE(app->fenetreJour->isVisible());
    const QString prenom = Controle<QLabel>(*app->fenetreJour, u"prenom"_s).text();
    EXPECT_TRUE(prenom.contains(u"Paul"_s)) << prenom.toStdString();
}

// The same settings and persons, one run with every window built at start
// and one where none is shown: the files they leave are the same.
struct CasFin
{
    const char* nom;
    const char16_t* ini;
    bool ajoute; // a person is added during the run
};

class FinIdentique : public DemarrageDiffere, public ::testing::WithParamInterface<CasFin>
{
protected:
    // Starts from the case's files, the windows built at start or not, and
    // makes the case's change.
    void demarreLeCas(bool construites)
    {
        ecritPersonnes(Personnes);
        ecritIni(QString::fromUtf16(GetParam().ini));
        construitLesFenetres = construites;
        demarre();
        if (GetParam().ajoute)
            app->ctx.personnes.Add(u"Marc né(e) le 09/10/1999"_s);
    }

    std::pair<QString, QByteArray> execute(bool construites)
    {
        demarreLeCas(construites);
        arrete();
        return {litIni(), litOctets(cheminDat())};
    }
};

TEST_P(FinIdentique, FilesLeftAtTheEndDoNotDependOnBuildingAtStart)
{
    const auto construites = execute(true);
    const auto differees = execute(false);
    EXPECT_EQ(differees.first.toStdString(), construites.first.toStdString());
    EXPECT_EQ(differees.second.toStdString(), construites.second.toStdString());
}

// The session manager's save (and the write after a lost display) walks the
// windows as the end does: the files it leaves are those the end leaves.
TEST_P(FinIdentique, SaveBeforeTheEndWritesWhatTheEndWrites)
{
    for (const bool construites : {true, false}) {
        SCOPED_TRACE(construites ? "built" : "deferred");
        demarreLeCas(construites);
        app->enregistreTout();
        const QString iniSauve = litIni();
        const QByteArray datSauve = litOctets(cheminDat());
        arrete();
        EXPECT_EQ(iniSauve.toStdString(), litIni().toStdString());
        EXPECT_EQ(datSauve.toStdString(), litOctets(cheminDat()).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FinIdentique,
    ::testing::Values(
        CasFin{"FirstRun", u"", false},
        CasFin{
            "EverySection",
            u"[Fselect]\nGauche=10\nHaut=20\nItIndex=3\n"
            u"[Faffinite]\nGauche=30\nHaut=40\nprenom1=Anne\nprenom2=Zoé\nPhy=12 %\nItIndex1=1\nItIndex2=2\n"
            u"[Prefer]\nGauche=50\nHaut=60\nUpDown1=-99\nUpDown5=-21\nUpDown7=0\nUpDown10=0x1E\nUpDown11=2\n"
            u"[Fquota]\nGauche=70\nHaut=80\n"
            u"[Fperiode]\nGauche=90\nHaut=100\nMois=13\nAnnee=1700\ndernier_jour=30\n"
            u"DateCalcul=01/04/2004\nDateIndividu=31/02/1980\nPrenom=Zoé\nLeMois=d'avril 2004\n"
            u"[FAjout]\nGauche=110\nHaut=120\n[Fmodif]\nGauche=130\nHaut=140\n",
            false},
        CasFin{"PeriodOfTheStartDay", u"[Fperiode]\nPrenom=Paul\n", false},
        CasFin{"ChoicesOutOfTheList", u"[Fselect]\nItIndex=40\n[Faffinite]\nItIndex1=4\nItIndex2=-3\n",
               false},
        CasFin{"PersonAddedBeforeAnyShowing", u"[Fselect]\nItIndex=1\n[Faffinite]\nItIndex1=1\nItIndex2=2\n",
               true}),
    [](const ::testing::TestParamInfo<CasFin>& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace cyc::test
