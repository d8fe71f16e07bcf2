// The main window's commands: when each one is enabled, the messages of those
// that need a person, the two options, and the help commands.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "AppFixture.h"
#include "Controle.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Controles.h"
#include "plateforme/Infobulles.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

const QString Aucun =
    u"Aucun prénom  n'est sélectionné dans la liste des prénoms,\r\nou cette liste est vide..."_s;
const QString ListeVide = u"La liste des prénoms est vide"_s;
const QStringList TroisPersonnes{u"Anne né(e) le 01/02/1990"_s, u"Paul né(e) le 03/11/1975"_s,
                                 u"Zoé né(e) le 12/07/2001"_s};

class Commandes : public ApplicationTest
{
protected:
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    cyc::ListeDeroulantePersonnes& liste()
    {
        return Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s);
    }
};

// S: an entry selected; C: the list not empty; P: a person in the current calculation.
struct CasEtat
{
    const char* nom;
    bool personnes;
    const char16_t* ini;
    bool s;
    bool c;
    bool p;
};

void PrintTo(const CasEtat& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Activation : public Commandes, public ::testing::WithParamInterface<CasEtat>
{
};

TEST_P(Activation, ToolButtonsAtShowAndMenuItemsWhenTheyOpen)
{
    const CasEtat& cas = GetParam();
    if (cas.personnes)
        ecritPersonnes(TroisPersonnes);
    if (cas.ini[0] != u'\0')
        ecritIni(QString::fromUtf16(cas.ini));
    demarre();
    f().show();
    f().Fichier1Click();
    f().MnuImpressClick();
    f().PopupMenu1Popup();

    const struct
    {
        const char* nom;
        bool actif;
        bool attendu;
    } controles[] = {
        {"ToolButton2", f().ToolButton2->isEnabled(), cas.s},
        {"ToolButton4", f().ToolButton4->isEnabled(), cas.s},
        {"ToolButton3", f().ToolButton3->isEnabled(), cas.c},
        {"ToolButton8", f().ToolButton8->isEnabled(), cas.p},
        {"RecalculerBiorythmes1", f().RecalculerBiorythmes1->isEnabled(), cas.s},
        {"Annorama1", f().Annorama1->isEnabled(), cas.s},
        {"Affinits2", f().Affinits2->isEnabled(), cas.c},
        {"ImprimerBiorythmes1", f().ImprimerBiorythmes1->isEnabled(), cas.p},
        {"ExporterJoursCritiques1", f().ExporterJoursCritiques1->isEnabled(), cas.p},
        {"EnregistrerImage1", f().EnregistrerImage1->isEnabled(), cas.p},
        {"EnregistrerImage2", f().EnregistrerImage2->isEnabled(), cas.p},
        {"RecalculerBiorythmes2", f().RecalculerBiorythmes2->isEnabled(), cas.s},
        {"Annorama2", f().Annorama2->isEnabled(), cas.s},
        {"Affinits1", f().Affinits1->isEnabled(), cas.c},
        // Always available.
        {"ToolButton1", f().ToolButton1->isEnabled(), true},
        {"ToolButton5", f().ToolButton5->isEnabled(), true},
        {"ToolButton6", f().ToolButton6->isEnabled(), true},
        {"ToolButton9", f().ToolButton9->isEnabled(), true},
        {"ToolButton10", f().ToolButton10->isEnabled(), true},
        {"Biorythmes1", f().Biorythmes1->isEnabled(), true},
        {"Quitter1", f().Quitter1->isEnabled(), true},
        {"ImporterPersonnes1", f().ImporterPersonnes1->isEnabled(), true},
        {"Configurationdelimpression1", f().Configurationdelimpression1->isEnabled(), true},
        {"MnuAidV", f().MnuAidV->isEnabled(), true},
        {"MnuFenVis", f().MnuFenVis->isEnabled(), true},
        {"MnuRubAide", f().MnuRubAide->isEnabled(), true},
        {"MnuAprop", f().MnuAprop->isEnabled(), true},
        {"CalculerBiorythmes1", f().CalculerBiorythmes1->isEnabled(), true},
        {"Quitter2", f().Quitter2->isEnabled(), true},
    };
    for (const auto& c : controles)
        EXPECT_EQ(c.actif, c.attendu) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(Cas, Activation,
                         ::testing::Values(CasEtat{"FirstRunEmptyList", false, u"", false, false, false},
                                           CasEtat{"PersonsNoneSelected", true, u"", false, true, false},
                                           CasEtat{"SelectionRestored", true, u"[Fselect]\nItIndex=1\n", true,
                                                   true, false},
                                           CasEtat{"CalculationRestoredEmptyList", false,
                                                   u"[Fperiode]\nPrenom=Zoé\n", false, false, true}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Commandes, MenuItemsFollowTheListEachTimeTheirMenuOpens)
{
    ecritPersonnes(TroisPersonnes);
    demarre();
    f().show();
    // The menus opened as the user opens them: the bar's menus, and the pop-up
    // menu by a right click on the chart.
    const auto ouvre = [&] {
        for (QMenu* menu : {f().Fichier1, f().MnuImpress}) {
            menu->popup(QPoint(0, 0));
            menu->hide();
        }
        const QPoint point(100, 100);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, point, f().Surface->mapToGlobal(point));
        QApplication::sendEvent(f().Surface, &clic);
        f().PopupMenu1->hide();
    };
    const QList<QAction*> items{f().RecalculerBiorythmes1, f().Annorama1, f().RecalculerBiorythmes2,
                                f().Annorama2, f().ImprimerBiorythmes1};
    ouvre();
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

    liste().setItemIndex(0);
    TCalculCourant anne = app->ctx.calcul.CalculCourant;
    anne.Prenom = u"Anne"_s;
    app->ctx.calcul.fixe(anne);
    EXPECT_FALSE(f().RecalculerBiorythmes1->isEnabled());
    ouvre();
    for (QAction* item : items)
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    // Tool buttons wait for the moments named for them.
    EXPECT_FALSE(f().ToolButton2->isEnabled());
    EXPECT_FALSE(f().ToolButton8->isEnabled());
}

struct CasCommande
{
    const char* nom;
    bool personnes;
    void (FenetrePrincipale::*commande)();
    const QString* message; // nullptr: the command's window opens
};

void PrintTo(const CasCommande& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Refus : public Commandes, public ::testing::WithParamInterface<CasCommande>
{
};

TEST_P(Refus, CommandsNeedingAPersonSayWhyAndOpenNothing)
{
    const CasCommande& cas = GetParam();
    if (cas.personnes)
        ecritPersonnes(TroisPersonnes);
    demarre();
    f().show();
    QDialog* ouvert = nullptr;
    puis([&](QDialog& d) { ouvert = &d; });
    (f().*cas.commande)();
    if (cas.message) {
        EXPECT_EQ(messages.informations, QStringList{*cas.message});
        EXPECT_EQ(ouvert, nullptr);
    } else {
        EXPECT_TRUE(messages.informations.isEmpty());
        EXPECT_EQ(ouvert, app->fenetreAffinites);
    }
    EXPECT_FALSE(app->fenetreAnnorama->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Refus,
    ::testing::Values(
        CasCommande{"OtherPeriodEmptyList", false, &FenetrePrincipale::RecalculerBiorythmes1Click, &Aucun},
        CasCommande{"OtherPeriodNoneSelected", true, &FenetrePrincipale::RecalculerBiorythmes1Click, &Aucun},
        CasCommande{"AnnoramaEmptyList", false, &FenetrePrincipale::Annorama1Click, &Aucun},
        CasCommande{"AnnoramaNoneSelected", true, &FenetrePrincipale::Annorama1Click, &Aucun},
        CasCommande{"AffinitiesEmptyList", false, &FenetrePrincipale::Affinits2Click, &ListeVide},
        CasCommande{"AffinitiesNoneSelected", true, &FenetrePrincipale::Affinits2Click, nullptr}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Asking again for a non-modal window that is open already brings it to the
// front, as the desktop's own "show" does.
TEST_F(Commandes, AnnoramaAskedForAgainComesToTheFront)
{
    ecritPersonnes(TroisPersonnes);
    demarre();
    f().show();
    liste().setItemIndex(1);
    f().Annorama1Click();
    ASSERT_TRUE(app->fenetreAnnorama->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(app->fenetreAnnorama));
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    f().Annorama1Click();
    EXPECT_TRUE(QTest::qWaitForWindowActive(app->fenetreAnnorama));
    EXPECT_EQ(QApplication::activeWindow(), app->fenetreAnnorama);
}

TEST_F(Commandes, ToolButtonsFollowAtOnceWhenTheSelectionDialogCloses)
{
    ecritPersonnes(TroisPersonnes);
    demarre();
    f().show();
    ASSERT_FALSE(f().ToolButton2->isEnabled());
    ASSERT_FALSE(f().ToolButton8->isEnabled());

    // A calculation: the period dialog and then the selection dialog close.
    puis([&](QDialog&) {
        liste().setCurrentIndex(1);
        emit liste().activated(1);
        puis([&](QDialog&) {
            Controle<QPushButton>(*app->dialoguePeriode, u"calculer"_s).click();
            EXPECT_TRUE(f().ToolButton8->isEnabled());
        });
        Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).click();
    });
    f().Biorythmes1Click();
    EXPECT_FALSE(app->dialogueSelection->isVisible());
    EXPECT_TRUE(f().ToolButton2->isEnabled());
    EXPECT_TRUE(f().ToolButton4->isEnabled());
    EXPECT_TRUE(f().ToolButton3->isEnabled());
    EXPECT_TRUE(f().ToolButton8->isEnabled());

    // Deleting the selected entry, then every entry, and leaving with "Quitter".
    for (const int restants : {2, 0}) {
        puis([&](QDialog&) {
            while (liste().Count() > restants) {
                liste().setCurrentIndex(0);
                emit liste().activated(0);
                messages.repondra(Messages::Reponse::Oui);
                Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
            }
            Controle<QPushButton>(*app->dialogueSelection, u"quitter"_s).click();
        });
        f().Biorythmes1Click();
        EXPECT_FALSE(f().ToolButton2->isEnabled());
        EXPECT_FALSE(f().ToolButton4->isEnabled());
        EXPECT_EQ(f().ToolButton3->isEnabled(), restants > 0);
        EXPECT_TRUE(f().ToolButton8->isEnabled());
    }

    // Still enabled from an earlier state: the command tests again.
    f().ToolButton2->setEnabled(true);
    f().ToolButton2->click();
    EXPECT_EQ(messages.informations, QStringList{Aucun});
}

TEST_F(Commandes, UntickingContextHelpTurnsTooltipsOffEverywhere)
{
    demarre();
    ASSERT_TRUE(f().MnuAidV->isChecked());
    ASSERT_TRUE(Infobulles::actives());
    f().MnuAidV->trigger();
    EXPECT_FALSE(f().MnuAidV->isChecked());
    EXPECT_FALSE(Infobulles::actives());
    // The hover over a button of another window shows no tip.
    const auto bulle = [&] {
        QToolTip::hideText();
        QHelpEvent survol(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(&Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s), &survol);
        const QString texte = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return texte;
    };
    EXPECT_EQ(bulle(), QString());
    f().MnuAidVClick();
    EXPECT_TRUE(f().MnuAidV->isChecked());
    EXPECT_TRUE(Infobulles::actives());
    EXPECT_EQ(bulle(), u"Ajouter un prénom"_s);

    f().MnuAidVClick();
    arrete();
    EXPECT_TRUE(litIni().contains(u"Aide_Visible=False\r\n"_s));
    demarre();
    EXPECT_FALSE(f().MnuAidV->isChecked());
    EXPECT_FALSE(Infobulles::actives());
}

TEST_F(Commandes, AlwaysOnTopTickedThenRestartedIsOnTopOnceShown)
{
    demarre();
    f().show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f().MnuFenVis->trigger();
    EXPECT_TRUE(f().MnuFenVis->isChecked());
    EXPECT_TRUE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    redemarre();
    EXPECT_TRUE(f().MnuFenVis->isChecked());
    f().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f().isVisible());

    f().MnuFenVisClick();
    EXPECT_FALSE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f().isVisible());
}

struct CasAide
{
    const char* nom;
    bool fichierAvant; // present when the program starts
    bool fichierApres; // created during the run
    QList<int> demandes;
};

void PrintTo(const CasAide& cas, std::ostream* os)
{
    *os << cas.nom;
}

class AideCommandes : public Commandes, public ::testing::WithParamInterface<CasAide>
{
};

TEST_P(AideCommandes, HelpCommandsAskForTheTopicsOnlyWithAHelpFileAtStart)
{
    const CasAide& cas = GetParam();
    const QString hlp = chemin(u"cyclorelle.HLP"_s);
    if (cas.fichierAvant)
        ecritOctets(hlp, "aide");
    demarre();
    if (cas.fichierApres)
        ecritOctets(hlp, "aide");
    f().ToolButton9Click();
    f().MnuRubAideClick();
    EXPECT_EQ(demandesAide, cas.demandes);
}

INSTANTIATE_TEST_SUITE_P(Cas, AideCommandes,
                         ::testing::Values(CasAide{"NoHelpFile", false, false, {}},
                                           CasAide{"HelpFileAtStart", true, false, {15, 15}},
                                           CasAide{"HelpFileCreatedLater", false, true, {}}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace cyc::test

namespace cyc::test {
namespace {

// Named controls carry their member name, so tests and tools find them.
TEST_F(Commandes, NamedControlsAreFoundByTheirMemberName)
{
    demarre();
    EXPECT_EQ(f().findChild<QToolButton*>(QStringLiteral("ToolButton8")), f().ToolButton8);
    EXPECT_EQ(f().findChild<QToolBar*>(QStringLiteral("ToolBar1")), f().ToolBar1);
    EXPECT_EQ(f().findChild<QAction*>(QStringLiteral("RecalculerBiorythmes1")), f().RecalculerBiorythmes1);
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).text(),
              u"&Calculer le biorythme..."_s);
    EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"annee"_s).toolTip(), u"Année"_s);
    EXPECT_EQ(Controle<QLabel>(*app->dialogueAjout, u"libellePrenom"_s).buddy(),
              &Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s));
}

// The tool bar: a one-pixel line of the palette's mid colour round a face of
// the button colour, the buttons three pixels in from it.
TEST_F(Commandes, ToolBarHasAThinFrameRoundAFlatFace)
{
    demarre();
    f().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    QToolBar& barre = *f().ToolBar1;
    const QImage image = barre.grab().toImage();
    const QColor cadre = barre.palette().color(QPalette::Mid);
    const QColor face = QApplication::palette().color(QPalette::Button);
    const int l = image.width();
    const int h = image.height();
    for (const QPoint p : {QPoint(0, 0), QPoint(l - 1, 0), QPoint(0, h - 1), QPoint(l - 1, h - 1),
                           QPoint(l / 2, 0), QPoint(0, h / 2), QPoint(l - 1, h - 2), QPoint(l / 2, h - 1)})
        EXPECT_EQ(image.pixel(p), cadre.rgb()) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(1, 1), face.rgb());
    EXPECT_EQ(image.pixel(l - 2, h - 2), face.rgb());
    EXPECT_EQ(f().ToolButton1->pos(), QPoint(3, 3));
    EXPECT_EQ(f().ToolButton1->x() + f().ToolButton1->width() + 3, barre.width());
}

} // namespace
} // namespace cyc::test
