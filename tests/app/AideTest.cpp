// F1 asks the help viewer for the topic of what has the focus, or of the
// highlighted menu item; without a help file nothing is asked.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "AppFixture.h"
#include "Commande.h"
#include "Controle.h"
#include "application/FenetrePrincipale.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Exports.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Sends F1 to windows, menus and dialogs and compares the topic numbers collected in demandesAide,
// in the order they were asked for. A test that expects a topic starts through avecFichierAide;
// the one that expects silence calls demarre directly and so has no help file. Dialogs shown with
// show() get the key straight from the test, while those opened by a command get it from a script
// queued beforehand.
class Aide : public ApplicationTest
{
protected:
    void avecFichierAide()
    {
        // Written before the start. Four bytes of text are enough, as the tests look at the
        // requests and open no real help.
        ecritOctets(chemin(QStringLiteral("cyclorelle.HLP")), QByteArray("aide"));
        demarre();
    }
};

TEST_F(Aide, F1GivesTheContextOfTheFocusedWindow)
{
    avecFichierAide();
    app->dialogueSelection->show();
    Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).setFocus();
    QTest::keyClick(&Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s), Qt::Key_F1);
    EXPECT_EQ(demandesAide, QList<int>{600});

    // Emptied so that the size checked below counts the second request alone.
    demandesAide.clear();
    app->fenetrePrincipale->show();
    QTest::keyClick(&Controle<QToolBar>(*app->fenetrePrincipale, QStringLiteral("barreOutils")), Qt::Key_F1);
    ASSERT_EQ(demandesAide.size(), 1);
}

TEST_F(Aide, F1InAnOpenMenuGivesTheHighlightedItem)
{
    avecFichierAide();
    app->fenetrePrincipale->show();
    QMenu* menu = &Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuFichier"));
    // popup() returns at once, unlike exec(), so the test can go on and send keys to the open
    // menu.
    menu->popup(QPoint(10, 10));
    menu->setActiveAction(&Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("biorythme")));
    QTest::keyClick(menu, Qt::Key_F1);
    menu->setActiveAction(&Controle<QAction>(*app->fenetrePrincipale,
                                             QStringLiteral("annorama"))); // no number of its own: the menu's
    QTest::keyClick(menu, Qt::Key_F1);
    menu->hide();
    // 600 is the highlighted item's own number; 35 comes from the menu, for the item that has
    // none.
    EXPECT_EQ(demandesAide, (QList<int>{600, 35}));
}

// Tries three ways to help: F1 in a dialog, the toolbar button and the menu command.
TEST_F(Aide, NothingIsAskedWithoutAHelpFile)
{
    demarre();
    app->dialogueSelection->show();
    QTest::keyClick(&Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s), Qt::Key_F1);
    Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonAide")).click();
    Declenche(*app->fenetrePrincipale, QStringLiteral("rubriquesAide"));
    EXPECT_TRUE(demandesAide.isEmpty());
}

TEST_F(Aide, F1InTheDialogsOfTheNewCommandsGivesTheirOwnTopics)
{
    ecritPersonnes({u"Zoé né(e) le 03/11/1975"_s});
    // Saves a person, a calculated month and a selected entry, so that the commands below have
    // something to export and to draw.
    ecritIni(u"[Fperiode]\nPrenom=Zoé\nDateIndividu=03/11/1975\nDateCalcul=01/05/2004\n"
             u"LeMois=de mai 2004\nMois=5\nAnnee=2004\n[Fselect]\nItIndex=0\n"_s);
    avecFichierAide();
    app->fenetrePrincipale->show();
    // F1 where the keyboard is in each dialog: the export's own, and the file
    // dialogs of the import and of the picture.
    const auto f1 = [](QDialog& d) {
        // F1 goes to the widget with the focus, as from a keyboard, or to the dialog itself if
        // none has it.
        QWidget* cible = d.focusWidget() ? d.focusWidget() : &d;
        QTest::keyClick(cible, Qt::Key_F1);
    };
    // Each script is queued just before its command, because the dialog is already open while the
    // command runs.
    puis([&](QDialog& d) {
        EXPECT_NE(qobject_cast<DialogueJoursCritiques*>(&d), nullptr);
        QTest::keyClick(&Controle<QLineEdit>(static_cast<DialogueJoursCritiques&>(d), u"fichier"_s),
                        Qt::Key_F1);
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("exporterJoursCritiques"));
    puis(f1);
    Declenche(*app->fenetrePrincipale, QStringLiteral("importerPersonnes"));
    puis(f1);
    Declenche(*app->fenetrePrincipale, QStringLiteral("enregistrerImage"));
    // An empty queue tells that all three dialogs did open; the topics then follow the order of
    // the commands.
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(demandesAide, (QList<int>{AideJoursCritiques, AideImport, AideImage}));
}

} // namespace
} // namespace cyc::test
