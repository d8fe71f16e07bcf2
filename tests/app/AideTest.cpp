// F1 asks the help viewer for the topic of what has the focus, or of the
// highlighted menu item; without a help file nothing is asked.
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "AppFixture.h"
#include "app/Uprincipal.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"

namespace cyc::test {
namespace {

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

} // namespace
} // namespace cyc::test
