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
#include "Commande.h"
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

// Checks the main window's commands in the running program: when they are enabled, what they
// answer without a person, which window they open, and how the two options outlast a restart.
// Controls are found by object name, so the tests use the very actions and buttons the user does.
// Menu items are brought up to date when their menu is about to show, tool buttons when the window
// shows or when the dialogs of a calculation close, and the tests go through these moments on
// purpose. A script queued with puis meets the next dialog, and refusals gather in
// messages.informations.
const QString Aucun =
    u"Aucun prénom  n'est sélectionné dans la liste des prénoms,\r\nou cette liste est vide..."_s;
const QString ListeVide = u"La liste des prénoms est vide"_s;
// Already in alphabetical order, so an index means the same person whether or not the list sorts:
// 0 is Anne, 1 Paul, 2 Zoé.
const QStringList TroisPersonnes{u"Anne né(e) le 01/02/1990"_s, u"Paul né(e) le 03/11/1975"_s,
                                 u"Zoé né(e) le 12/07/2001"_s};

// The accessors look their control up at each call instead of keeping a reference, so they stay
// right in tests that stop the program and start it again.
class Commandes : public ApplicationTest
{
protected:
    FenetrePrincipale& f() { return *app->fenetrePrincipale; }
    cyc::ListeDeroulantePersonnes& liste()
    {
        // The list lives in the selection dialog, which exists from the start, so a test can
        // select an entry without opening that dialog.
        return Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s);
    }
    // The main window's controls, by their object names.
    QAction& action(const QString& nom) { return Controle<QAction>(f(), nom); }
    QToolButton& bouton(const QString& nom) { return Controle<QToolButton>(f(), nom); }
    QMenu& menu(const QString& nom) { return Controle<QMenu>(f(), nom); }
    QWidget& courbes() { return Controle<QWidget>(f(), u"courbes"_s); }
};

// S: an entry selected; C: the list not empty; P: a person in the current calculation.
struct CasEtat
{
    const char* nom;
    bool personnes;
    // Settings text to write before the start; an empty one writes no file.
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
    // The persons and the settings must be on disk by now, since the expected states are those
    // restored at the start.
    demarre();
    f().show();
    // Emitting the signal is enough to refresh the items, so no menu has to be put on the screen.
    emit menu(u"menuFichier"_s).aboutToShow();
    emit menu(u"menuImpression"_s).aboutToShow();
    emit menu(u"menuContextuel"_s).aboutToShow();

    // The states are read while this array is built, after the three signals above. Several pop-up
    // rows read the same action as the menu bar's row, because one QAction serves both menus; only
    // the annorama has a separate pop-up item here.
    const struct
    {
        const char* nom;
        bool actif;
        bool attendu;
    } controles[] = {
        {"boutonAutrePeriode", bouton(u"boutonAutrePeriode"_s).isEnabled(), cas.s},
        {"boutonAnnorama", bouton(u"boutonAnnorama"_s).isEnabled(), cas.s},
        {"boutonAffinites", bouton(u"boutonAffinites"_s).isEnabled(), cas.c},
        {"boutonImprimer", bouton(u"boutonImprimer"_s).isEnabled(), cas.p},
        {"autrePeriode", action(u"autrePeriode"_s).isEnabled(), cas.s},
        {"annorama", action(u"annorama"_s).isEnabled(), cas.s},
        {"affinites", action(u"affinites"_s).isEnabled(), cas.c},
        {"imprimer", action(u"imprimer"_s).isEnabled(), cas.p},
        {"exporterJoursCritiques", action(u"exporterJoursCritiques"_s).isEnabled(), cas.p},
        {"enregistrerImage", action(u"enregistrerImage"_s).isEnabled(), cas.p},
        {"enregistrerImage (pop-up)", action(u"enregistrerImage"_s).isEnabled(), cas.p},
        {"autrePeriode (pop-up)", action(u"autrePeriode"_s).isEnabled(), cas.s},
        {"annoramaContextuel", action(u"annoramaContextuel"_s).isEnabled(), cas.s},
        {"affinites (pop-up)", action(u"affinites"_s).isEnabled(), cas.c},
        // Always available.
        {"boutonBiorythme", bouton(u"boutonBiorythme"_s).isEnabled(), true},
        {"boutonQuitter", bouton(u"boutonQuitter"_s).isEnabled(), true},
        {"boutonConfigurationImprimante", bouton(u"boutonConfigurationImprimante"_s).isEnabled(), true},
        {"boutonAide", bouton(u"boutonAide"_s).isEnabled(), true},
        {"boutonAPropos", bouton(u"boutonAPropos"_s).isEnabled(), true},
        {"biorythme", action(u"biorythme"_s).isEnabled(), true},
        {"quitter", action(u"quitter"_s).isEnabled(), true},
        {"importerPersonnes", action(u"importerPersonnes"_s).isEnabled(), true},
        {"configurationImprimante", action(u"configurationImprimante"_s).isEnabled(), true},
        {"aideVisible", action(u"aideVisible"_s).isEnabled(), true},
        {"toujoursVisible", action(u"toujoursVisible"_s).isEnabled(), true},
        {"rubriquesAide", action(u"rubriquesAide"_s).isEnabled(), true},
        {"aPropos", action(u"aPropos"_s).isEnabled(), true},
        {"biorythme (pop-up)", action(u"biorythme"_s).isEnabled(), true},
        {"quitter (pop-up)", action(u"quitter"_s).isEnabled(), true},
    };
    // EXPECT rather than ASSERT, so one run names each control that is wrong.
    for (const auto& c : controles)
        EXPECT_EQ(c.actif, c.attendu) << c.nom;
}

// The three flags are independent. A restored selection gives s and c but no p, while a restored
// first name gives p even with an empty list, because the current calculation is kept apart from
// the list of persons.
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
        // popup returns at once, unlike exec, yet still sends aboutToShow, so the menu can be
        // hidden on the next line.
        for (QMenu* menu : {&menu(u"menuFichier"_s), &menu(u"menuImpression"_s)}) {
            menu->popup(QPoint(0, 0));
            menu->hide();
        }
        const QPoint point(100, 100);
        // The event carries the same spot twice, in the chart's own coordinates and in the
        // screen's.
        QContextMenuEvent clic(QContextMenuEvent::Mouse, point, courbes().mapToGlobal(point));
        QApplication::sendEvent(&courbes(), &clic);
        menu(u"menuContextuel"_s).hide();
    };
    // autrePeriode stands here for both menus with one action, whereas the annorama has an item
    // for each.
    const QList<QAction*> items{&action(u"autrePeriode"_s), &action(u"annorama"_s),
                                &action(u"autrePeriode"_s), &action(u"annoramaContextuel"_s),
                                &action(u"imprimer"_s)};
    // The first round, with nothing selected, shows that the items enabled later owe it to the
    // change and not to a default.
    ouvre();
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

    liste().setItemIndex(0);
    // A copy is changed and given back through fixe, so the state's own setter sees the change.
    // The first name is the only field set here, and the print item needs no more to be enabled.
    TCalculCourant anne = app->ctx.calcul.CalculCourant;
    anne.Prenom = u"Anne"_s;
    app->ctx.calcul.fixe(anne);
    // A new selection alone does not reach the item; it waits for its menu to open.
    EXPECT_FALSE(action(u"autrePeriode"_s).isEnabled());
    ouvre();
    for (QAction* item : items)
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    // Tool buttons wait for the moments named for them.
    EXPECT_FALSE(bouton(u"boutonAutrePeriode"_s).isEnabled());
    // The window was shown before the selection and the calculation were made, and opening menus
    // does not refresh the buttons.
    EXPECT_FALSE(bouton(u"boutonImprimer"_s).isEnabled());
}

// The message is held by pointer so that null can stand for "no refusal"; the texts pointed to are
// constants that last as long as the program.
struct CasCommande
{
    const char* nom;
    bool personnes;
    const char16_t* commande; // its menu item's object name
    const QString* message;   // nullptr: the command's window opens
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
    // Queued for the refusals too, so that a dialog opening where none should is caught. The
    // script only notes which one it was.
    puis([&](QDialog& d) { ouvert = &d; });
    Declenche(f(), QString::fromUtf16(cas.commande));
    if (cas.message) {
        EXPECT_EQ(messages.informations, QStringList{*cas.message});
        EXPECT_EQ(ouvert, nullptr);
    } else {
        EXPECT_TRUE(messages.informations.isEmpty());
        EXPECT_EQ(ouvert, app->fenetreAffinites);
    }
    // The annorama is not modal, so its visibility is tested separately from the dialog noted by
    // the script.
    EXPECT_FALSE(app->fenetreAnnorama->isVisible());
}

// Affinities ask for a list that is not empty, not for a selection: with three persons and none
// selected their window opens, while the two other commands refuse with the same text as for an
// empty list.
INSTANTIATE_TEST_SUITE_P(
    Cas, Refus,
    ::testing::Values(CasCommande{"OtherPeriodEmptyList", false, u"autrePeriode", &Aucun},
                      CasCommande{"OtherPeriodNoneSelected", true, u"autrePeriode", &Aucun},
                      CasCommande{"AnnoramaEmptyList", false, u"annorama", &Aucun},
                      CasCommande{"AnnoramaNoneSelected", true, u"annorama", &Aucun},
                      CasCommande{"AffinitiesEmptyList", false, u"affinites", &ListeVide},
                      CasCommande{"AffinitiesNoneSelected", true, u"affinites", nullptr}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A command reached from the menu bar, the pop-up menu and the tool bar: each
// place runs the command's one handler and follows its one rule (tool buttons
// at their own moments, the menus' items as their menu opens).
struct CasPartage
{
    const char* nom;
    const char16_t* menu;       // the menu bar's menu
    const char16_t* item;       // its item there
    const char16_t* contextuel; // the pop-up menu's item; nullptr: none
    const char16_t* bouton;     // the tool button; nullptr: none
    bool toujours;              // available without a person
    const QString* refus;       // told with an empty list; nullptr: none
};

// Two stages: first an empty list, where the places must refuse, open or stay silent alike, then a
// new start with a selection and a calculation, where they must be enabled and open the same
// window.
TEST_F(Commandes, EveryPlaceOfACommandRunsItsHandlerAndFollowsItsRule)
{
    const CasPartage cas[] = {
        {"other period", u"menuFichier", u"autrePeriode", u"autrePeriode", u"boutonAutrePeriode", false,
         &Aucun},
        {"annorama", u"menuFichier", u"annorama", u"annoramaContextuel", u"boutonAnnorama", false, &Aucun},
        {"affinities", u"menuFichier", u"affinites", u"affinites", u"boutonAffinites", false, &ListeVide},
        {"biorhythm", u"menuFichier", u"biorythme", u"biorythme", u"boutonBiorythme", true, nullptr},
        {"about", u"menuAide", u"aPropos", nullptr, u"boutonAPropos", true, nullptr},
        {"print", u"menuImpression", u"imprimer", nullptr, u"boutonImprimer", false, nullptr},
        {"picture", u"menuFichier", u"enregistrerImage", u"enregistrerImage", nullptr, false, nullptr},
    };
    // The command's item as its menu holds it.
    const auto item = [&](const char16_t* menu, const char16_t* nom) -> QObject* {
        // Searches the menu's own actions rather than the whole window, so an item that exists but
        // is missing from this menu counts as absent.
        for (QAction* a : Controle<QMenu>(f(), QString::fromUtf16(menu)).actions())
            if (a->objectName() == QString::fromUtf16(nom))
                return a;
        return nullptr;
    };
    const auto places = [&](const CasPartage& c) {
        // The menu item always heads the list and the other places are optional: "about" gives an
        // item and a button, "picture" two items and no button. The same action may stand here
        // twice.
        QList<QObject*> liste{item(c.menu, c.item)};
        if (c.contextuel)
            liste << item(u"menuContextuel", c.contextuel);
        if (c.bouton)
            liste << &bouton(QString::fromUtf16(c.bouton));
        return liste;
    };
    const auto actif = [](QObject* place) {
        // A place is an action or a tool button; the cast gives null for a button, which is then
        // read as a widget.
        if (auto* a = qobject_cast<QAction*>(place))
            return a->isEnabled();
        return static_cast<QWidget*>(place)->isEnabled();
    };
    // The tool buttons at the window's showing, the items as their menus open.
    const auto ouvre = [&] {
        f().show();
        for (const char16_t* m : {u"menuFichier", u"menuImpression", u"menuAide", u"menuContextuel"})
            emit menu(QString::fromUtf16(m)).aboutToShow();
    };

    // The same handler: with an empty list, each place says the same refusal,
    // opens the same dialog or does nothing alike.
    ecritPersonnes({});
    demarre();
    ouvre();
    for (const CasPartage& c : cas) {
        SCOPED_TRACE(c.nom);
        const QList<QObject*> liste = places(c);
        // A missing item is a null entry, which actif and the loop below would dereference.
        ASSERT_FALSE(liste.contains(nullptr));
        QList<QDialog*> ouverts;
        QStringList dits;
        for (QObject* place : liste) {
            // The same rule: every place enabled or none.
            EXPECT_EQ(actif(place), c.toujours) << place->objectName().toStdString();
            // Cleared for each place, so that dits holds what this place alone made the program
            // say.
            messages.informations.clear();
            QDialog* ouvert = nullptr;
            puis([&](QDialog& d) { ouvert = &d; });
            if (auto* a = qobject_cast<QAction*>(place)) {
                // Emitting the signal reaches the handler even though the item may be disabled at
                // this stage.
                emit a->triggered();
            } else {
                auto* b = static_cast<QToolButton*>(place);
                // click does nothing on a disabled button, so it is enabled by force. This must
                // come after the check of actif above, which it would spoil.
                b->setEnabled(true);
                b->click();
            }
            // With no dialog the script is still waiting. It refers to this turn's ouvert, which
            // is gone by the next turn, and it would run in the next place's dialog, so it is
            // dropped.
            if (!ouvert)
                scripts.clear();
            ouverts << ouvert;
            dits << messages.informations.join(u'|');
        }
        // All entries are alike when the first one occurs as often as the list is long; two places
        // that open nothing give two nulls and agree as well.
        EXPECT_EQ(ouverts.count(ouverts.first()), ouverts.size());
        // With an empty list, the commands that open a dialog are exactly those available without
        // a person.
        EXPECT_EQ(ouverts.first() != nullptr, c.toujours);
        EXPECT_EQ(dits.count(dits.first()), dits.size());
        // Commands without a refusal must have said nothing: joining an empty list gives an empty
        // text, equal to QString().
        EXPECT_EQ(dits.first(), c.refus ? *c.refus : QString());
    }

    // The same rule with a selection and a calculation: every place enabled.
    arrete();
    ecritPersonnes(TroisPersonnes);
    // Written while the program is stopped, so that the next start reads both the selection and
    // the calculation.
    ecritIni(u"[Fselect]\nItIndex=1\n[Fperiode]\nPrenom=Paul\nDateIndividu=03/11/1975\n"_s);
    demarre();
    ouvre();
    for (const CasPartage& c : cas)
        for (QObject* place : places(c))
            EXPECT_TRUE(actif(place)) << c.nom << " " << place->objectName().toStdString();
    messages.informations.clear();
    // Then the commands that refused open their window alike from each place.
    for (const CasPartage& c : cas) {
        // Only the commands that refused are run again; those that opened a dialog were already
        // compared in the first stage.
        if (!c.refus)
            continue;
        SCOPED_TRACE(c.nom);
        QList<std::pair<QDialog*, bool>> ouverts;
        for (QObject* place : places(c)) {
            // The annorama stays open after the previous place showed it. Left visible, it would
            // make a place that does nothing look right.
            app->fenetreAnnorama->hide();
            QDialog* ouvert = nullptr;
            puis([&](QDialog& d) { ouvert = &d; });
            if (auto* a = qobject_cast<QAction*>(place))
                emit a->triggered();
            else
                static_cast<QToolButton*>(place)->click();
            if (!ouvert)
                scripts.clear();
            // The pair covers both kinds of window: a modal one is known by its pointer, the
            // annorama by its visibility. Affinities thus give their dialog and false.
            ouverts.append({ouvert, app->fenetreAnnorama->isVisible()});
        }
        // Without this, places that all opened nothing would still agree with each other on the
        // next line.
        EXPECT_NE(ouverts.first(), (std::pair<QDialog*, bool>{nullptr, false}));
        EXPECT_EQ(ouverts.count(ouverts.first()), ouverts.size());
        EXPECT_TRUE(messages.informations.isEmpty());
    }
}

// Asking again for a non-modal window that is open already brings it to the
// front, as the desktop's own "show" does.
TEST_F(Commandes, AnnoramaAskedForAgainComesToTheFront)
{
    ecritPersonnes(TroisPersonnes);
    demarre();
    f().show();
    liste().setItemIndex(1);
    Declenche(f(), u"annorama"_s);
    ASSERT_TRUE(app->fenetreAnnorama->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(app->fenetreAnnorama));
    // The main window has to be in front again before the second request; otherwise the annorama
    // would still be active from its opening and the test would prove nothing.
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    Declenche(f(), u"annorama"_s);
    EXPECT_TRUE(QTest::qWaitForWindowActive(app->fenetreAnnorama));
    EXPECT_EQ(QApplication::activeWindow(), app->fenetreAnnorama);
}

TEST_F(Commandes, ToolButtonsFollowAtOnceWhenTheSelectionDialogCloses)
{
    ecritPersonnes(TroisPersonnes);
    demarre();
    f().show();
    ASSERT_FALSE(bouton(u"boutonAutrePeriode"_s).isEnabled());
    ASSERT_FALSE(bouton(u"boutonImprimer"_s).isEnabled());

    // A calculation: the period dialog and then the selection dialog close.
    puis([&](QDialog&) {
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is sent by hand.
        liste().setCurrentIndex(1);
        emit liste().activated(1);
        // Meant for the period dialog, so it must be queued before the click on "calculer" below,
        // which opens it.
        puis([&](QDialog&) {
            Controle<QPushButton>(*app->dialoguePeriode, u"calculer"_s).click();
            // The print button already follows here, from within the script of the period dialog,
            // before the command has returned.
            EXPECT_TRUE(bouton(u"boutonImprimer"_s).isEnabled());
        });
        Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).click();
    });
    Declenche(f(), u"biorythme"_s);
    EXPECT_FALSE(app->dialogueSelection->isVisible());
    EXPECT_TRUE(bouton(u"boutonAutrePeriode"_s).isEnabled());
    EXPECT_TRUE(bouton(u"boutonAnnorama"_s).isEnabled());
    EXPECT_TRUE(bouton(u"boutonAffinites"_s).isEnabled());
    EXPECT_TRUE(bouton(u"boutonImprimer"_s).isEnabled());

    // Deleting the selected entry, then every entry, and leaving with "Quitter".
    for (const int restants : {2, 0}) {
        // The first round goes from three persons to two with one deletion, the second from two to
        // none with two deletions.
        puis([&](QDialog&) {
            while (liste().Count() > restants) {
                liste().setCurrentIndex(0);
                emit liste().activated(0);
                // Each deletion asks for confirmation, so a new answer is queued before each
                // click.
                messages.repondra(Messages::Reponse::Oui);
                Controle<QPushButton>(*app->dialogueSelection, u"supprimer"_s).click();
            }
            Controle<QPushButton>(*app->dialogueSelection, u"quitter"_s).click();
        });
        Declenche(f(), u"biorythme"_s);
        EXPECT_FALSE(bouton(u"boutonAutrePeriode"_s).isEnabled());
        EXPECT_FALSE(bouton(u"boutonAnnorama"_s).isEnabled());
        // Separates the rules: affinities stay available with two persons left and stop at none,
        // though nothing is selected either time.
        EXPECT_EQ(bouton(u"boutonAffinites"_s).isEnabled(), restants > 0);
        // Printing depends on the current calculation, which outlives the deletion of the persons.
        EXPECT_TRUE(bouton(u"boutonImprimer"_s).isEnabled());
    }

    // Still enabled from an earlier state: the command tests again.
    bouton(u"boutonAutrePeriode"_s).setEnabled(true);
    // The list is empty by now, so the handler must check the selection itself and not count on
    // the button's state.
    bouton(u"boutonAutrePeriode"_s).click();
    EXPECT_EQ(messages.informations, QStringList{Aucun});
}

TEST_F(Commandes, UntickingContextHelpTurnsTooltipsOffEverywhere)
{
    demarre();
    ASSERT_TRUE(action(u"aideVisible"_s).isChecked());
    ASSERT_TRUE(Infobulles::actives());
    action(u"aideVisible"_s).trigger();
    EXPECT_FALSE(action(u"aideVisible"_s).isChecked());
    EXPECT_FALSE(Infobulles::actives());
    // The hover over a button of another window shows no tip.
    const auto bulle = [&] {
        QToolTip::hideText();
        // The tooltip event is sent straight to the button, so neither the real pointer nor the
        // hover delay plays a part.
        QHelpEvent survol(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(&Controle<QPushButton>(*app->dialogueSelection, u"ajouter"_s), &survol);
        // An empty text stands for "no tip shown", so one comparison serves both states.
        const QString texte = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return texte;
    };
    EXPECT_EQ(bulle(), QString());
    Declenche(f(), u"aideVisible"_s);
    EXPECT_TRUE(action(u"aideVisible"_s).isChecked());
    EXPECT_TRUE(Infobulles::actives());
    EXPECT_EQ(bulle(), u"Ajouter un prénom"_s);

    // Left unticked before the stop: the program starts ticked without settings, so only this
    // state shows that the choice was really restored.
    Declenche(f(), u"aideVisible"_s);
    arrete();
    EXPECT_TRUE(litIni().contains(u"Aide_Visible=False\r\n"_s));
    demarre();
    EXPECT_FALSE(action(u"aideVisible"_s).isChecked());
    EXPECT_FALSE(Infobulles::actives());
}

TEST_F(Commandes, AlwaysOnTopTickedThenRestartedIsOnTopOnceShown)
{
    demarre();
    f().show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    action(u"toujoursVisible"_s).trigger();
    EXPECT_TRUE(action(u"toujoursVisible"_s).isChecked());
    EXPECT_TRUE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    redemarre();
    EXPECT_TRUE(action(u"toujoursVisible"_s).isChecked());
    // The tick is expected right after the restart, the flag only once the window is shown and the
    // waiting events are handled.
    f().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(f().isVisible());

    Declenche(f(), u"toujoursVisible"_s);
    EXPECT_FALSE(f().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // In Qt, setWindowFlags hides the window it changes, so a toggle that does not show it again
    // would make it vanish.
    EXPECT_TRUE(f().isVisible());
}

struct CasAide
{
    const char* nom;
    bool fichierAvant; // present when the program starts
    bool fichierApres; // created during the run
    // The topics asked for, in order. The test asks twice, by the button and by the menu, hence
    // two entries when help is there.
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
    // Created after the start, the file must change nothing: whether help exists is settled when
    // the program starts, and no request is expected.
    if (cas.fichierApres)
        ecritOctets(hlp, "aide");
    bouton(u"boutonAide"_s).click();
    Declenche(f(), u"rubriquesAide"_s);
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
    // Names alone would not show that the right control was found, so each one is recognised by a
    // trait of its role, such as its tooltip, its text or its orientation.
    demarre();
    // The main window's: each name finds the control of that role.
    EXPECT_EQ(bouton(u"boutonImprimer"_s).toolTip(), u"Imprimer le Biorythme"_s);
    EXPECT_EQ(Controle<QToolBar>(f(), u"barreOutils"_s).orientation(), Qt::Vertical);
    EXPECT_EQ(action(u"autrePeriode"_s).text(), u"&Autre période..."_s);
    EXPECT_EQ(Controle<QPushButton>(*app->dialogueSelection, u"calculer"_s).text(),
              u"&Calculer le biorythme..."_s);
    EXPECT_EQ(Controle<QLineEdit>(*app->dialoguePeriode, u"annee"_s).toolTip(), u"Année"_s);
    // Compares addresses: the label's buddy must be the very field that the name finds.
    EXPECT_EQ(Controle<QLabel>(*app->dialogueAjout, u"libellePrenom"_s).buddy(),
              &Controle<QLineEdit>(*app->dialogueAjout, u"prenom"_s));
}

// The tool bar: a one-pixel line of the palette's mid colour round a face of
// the button colour, the buttons three pixels in from it.
TEST_F(Commandes, ToolBarHasAThinFrameRoundAFlatFace)
{
    demarre();
    f().show();
    // Waits until the window is on screen, so that the bar has its final size before it is
    // pictured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f()));
    QToolBar& barre = Controle<QToolBar>(f(), QStringLiteral("barreOutils"));
    const QImage image = barre.grab().toImage();
    // The line's colour comes from the bar's own palette, the face's from the application's.
    const QColor cadre = barre.palette().color(QPalette::Mid);
    const QColor face = QApplication::palette().color(QPalette::Button);
    const int l = image.width();
    const int h = image.height();
    // The four corners, the middle of three sides and a point just above the lower right corner,
    // so that a gap at a corner or along a side shows.
    for (const QPoint p : {QPoint(0, 0), QPoint(l - 1, 0), QPoint(0, h - 1), QPoint(l - 1, h - 1),
                           QPoint(l / 2, 0), QPoint(0, h / 2), QPoint(l - 1, h - 2), QPoint(l / 2, h - 1)})
        EXPECT_EQ(image.pixel(p), cadre.rgb()) << p.x() << "," << p.y();
    // One pixel in from two opposite corners the face must begin, which holds the line to a
    // thickness of one pixel.
    EXPECT_EQ(image.pixel(1, 1), face.rgb());
    EXPECT_EQ(image.pixel(l - 2, h - 2), face.rgb());
    EXPECT_EQ(bouton(u"boutonBiorythme"_s).pos(), QPoint(3, 3));
    // The same margin on the right: a button 30 pixels wide at x = 3 asks for a bar of 36.
    EXPECT_EQ(bouton(u"boutonBiorythme"_s).x() + bouton(u"boutonBiorythme"_s).width() + 3, barre.width());
}

} // namespace
} // namespace cyc::test
