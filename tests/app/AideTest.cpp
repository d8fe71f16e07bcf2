// F1 asks the help viewer for the topic of what has the focus, or of the
// highlighted menu item; without a help file nothing is asked.
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "AppFixture.h"
#include "app/Uprincipal.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"
#include "platform/Exports.h"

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
    app->Fselect->show();
    app->Fselect->ListeNoms->setFocus();
    QTest::keyClick(app->Fselect->ListeNoms, Qt::Key_F1);
    EXPECT_EQ(demandesAide, QList<int>{600});

    demandesAide.clear();
    app->Form1->show();
    QTest::keyClick(app->Form1->ToolBar1, Qt::Key_F1);
    ASSERT_EQ(demandesAide.size(), 1);
}

TEST_F(Aide, F1InAnOpenMenuGivesTheHighlightedItem)
{
    avecFichierAide();
    app->Form1->show();
    QMenu* menu = app->Form1->Fichier1;
    menu->popup(QPoint(10, 10));
    menu->setActiveAction(app->Form1->Biorythmes1);
    QTest::keyClick(menu, Qt::Key_F1);
    menu->setActiveAction(app->Form1->Annorama1); // no number of its own: the menu's
    QTest::keyClick(menu, Qt::Key_F1);
    menu->hide();
    EXPECT_EQ(demandesAide, (QList<int>{600, 35}));
}

TEST_F(Aide, NothingIsAskedWithoutAHelpFile)
{
    demarre();
    app->Fselect->show();
    QTest::keyClick(app->Fselect->ListeNoms, Qt::Key_F1);
    app->Form1->ToolButton9Click();
    app->Form1->MnuRubAideClick();
    EXPECT_TRUE(demandesAide.isEmpty());
}

TEST_F(Aide, F1InTheDialogsOfTheNewCommandsGivesTheirOwnTopics)
{
    ecritPersonnes({u"Zoé né(e) le 03/11/1975"_s});
    ecritIni(u"[Fperiode]\nPrenom=Zoé\nDateIndividu=03/11/1975\nDateCalcul=01/05/2004\n"
             u"LeMois=de mai 2004\nMois=5\nAnnee=2004\n[Fselect]\nItIndex=0\n"_s);
    avecFichierAide();
    app->Form1->show();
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
    app->Form1->ExporterJoursCritiques1Click();
    puis(f1);
    app->Form1->ImporterPersonnes1Click();
    puis(f1);
    app->Form1->EnregistrerImage1Click();
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(demandesAide, (QList<int>{AideJoursCritiques, AideImport, AideImage}));
}

} // namespace
} // namespace cyc::test
