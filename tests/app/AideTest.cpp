// F1 asks the help viewer for the topic of what has the focus, or of the
// highlighted menu item; without a help file nothing is asked.
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "AppFixture.h"
#include "Controle.h"
#include "application/FenetrePrincipale.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Exports.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

class Aide : public ApplicationTest
{
protected:
    void avecFichierAide()
    {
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

    demandesAide.clear();
    app->fenetrePrincipale->show();
    QTest::keyClick(app->fenetrePrincipale->ToolBar1, Qt::Key_F1);
    ASSERT_EQ(demandesAide.size(), 1);
}

TEST_F(Aide, F1InAnOpenMenuGivesTheHighlightedItem)
{
    avecFichierAide();
    app->fenetrePrincipale->show();
    QMenu* menu = app->fenetrePrincipale->Fichier1;
    menu->popup(QPoint(10, 10));
    menu->setActiveAction(app->fenetrePrincipale->Biorythmes1);
    QTest::keyClick(menu, Qt::Key_F1);
    menu->setActiveAction(app->fenetrePrincipale->Annorama1); // no number of its own: the menu's
    QTest::keyClick(menu, Qt::Key_F1);
    menu->hide();
    EXPECT_EQ(demandesAide, (QList<int>{600, 35}));
}

TEST_F(Aide, NothingIsAskedWithoutAHelpFile)
{
    demarre();
    app->dialogueSelection->show();
    QTest::keyClick(&Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s), Qt::Key_F1);
    app->fenetrePrincipale->ToolButton9Click();
    app->fenetrePrincipale->MnuRubAideClick();
    EXPECT_TRUE(demandesAide.isEmpty());
}

TEST_F(Aide, F1InTheDialogsOfTheNewCommandsGivesTheirOwnTopics)
{
    ecritPersonnes({u"Zoé né(e) le 03/11/1975"_s});
    ecritIni(u"[Fperiode]\nPrenom=Zoé\nDateIndividu=03/11/1975\nDateCalcul=01/05/2004\n"
             u"LeMois=de mai 2004\nMois=5\nAnnee=2004\n[Fselect]\nItIndex=0\n"_s);
    avecFichierAide();
    app->fenetrePrincipale->show();
    // F1 where the keyboard is in each dialog: the export's own, and the file
    // dialogs of the import and of the picture.
    const auto f1 = [](QDialog& d) {
        QWidget* cible = d.focusWidget() ? d.focusWidget() : &d;
        QTest::keyClick(cible, Qt::Key_F1);
    };
    puis([&](QDialog& d) {
        EXPECT_NE(qobject_cast<DialogueJoursCritiques*>(&d), nullptr);
        QTest::keyClick(static_cast<DialogueJoursCritiques&>(d).Fichier, Qt::Key_F1);
    });
    app->fenetrePrincipale->ExporterJoursCritiques1Click();
    puis(f1);
    app->fenetrePrincipale->ImporterPersonnes1Click();
    puis(f1);
    app->fenetrePrincipale->EnregistrerImage1Click();
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(demandesAide, (QList<int>{AideJoursCritiques, AideImport, AideImage}));
}

} // namespace
} // namespace cyc::test
