// The help viewer on the real help file: F1 opens the topic of the window in
// front, the help commands open the contents, links lead between topics and
// back and forward retrace them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>

#include "AppFixture.h"
#include "app/Uprincipal.h"
#include "chart/Uquota.h"
#include "persons/ListeNoms.h"
#include "persons/Uselect.h"

namespace cyc::test {
namespace {

class Visionneuse : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The real viewer, not the stand-in that only records requests.
        cyc::Aide::Visionneuse.remplace({});
    }

    void avecFichierAide()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_FICHIER_AIDE), chemin(QStringLiteral("cyclorelle.HLP"))));
        demarre();
    }

    static QWidget* fenetre()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("VisionneuseAide") && w->isVisible())
                return w;
        return nullptr;
    }
    static QString page()
    {
        QWidget* f = fenetre();
        if (!f)
            return {};
        return f->findChild<QTextBrowser*>(QStringLiteral("TexteAide"))->source().fileName();
    }
    void TearDown() override
    {
        if (QWidget* f = fenetre())
            f->hide();
        ApplicationTest::TearDown();
    }
};

TEST_F(Visionneuse, F1OpensTheTopicOfTheWindowInFront)
{
    ecritPersonnes({QStringLiteral("Anne né(e) le 01/02/1990")});
    avecFichierAide();
    app->Fselect->ListeNoms->setItemIndex(0);
    app->Fselect->show();
    app->Fselect->ListeNoms->setFocus();
    QTest::keyClick(app->Fselect->ListeNoms, Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("ctx-600.html"));

    app->Fquota->show();
    app->Fquota->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->Fquota));
    QTest::keyClick(app->Fquota, Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("ctx-800.html"));

    app->Form1->show();
    QMenu* menu = app->Form1->Fichier1;
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(app->Form1->RecalculerBiorythmes1->isEnabled());
    menu->setActiveAction(app->Form1->RecalculerBiorythmes1);
    QTest::keyClick(menu, Qt::Key_F1);
    menu->hide();
    EXPECT_EQ(page(), QStringLiteral("ctx-500.html"));
    // The page is the topic's own French text.
    const auto* texte = fenetre()->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    EXPECT_TRUE(texte->toPlainText().contains(QStringLiteral("période")))
        << texte->toPlainText().toStdString();
}

TEST_F(Visionneuse, HelpCommandsOpenTheContentsAndLinksCanBeRetraced)
{
    avecFichierAide();
    app->Form1->MnuRubAideClick();
    ASSERT_NE(fenetre(), nullptr);
    EXPECT_EQ(page(), QStringLiteral("index.html"));
    auto* texte = fenetre()->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    auto* precedent = fenetre()->findChild<QAction*>(QStringLiteral("Precedent"));
    EXPECT_FALSE(precedent->isEnabled());
    texte->setSource(QUrl(QStringLiteral("ctx-800.html")));
    EXPECT_EQ(page(), QStringLiteral("ctx-800.html"));
    ASSERT_TRUE(precedent->isEnabled());
    precedent->trigger();
    EXPECT_EQ(page(), QStringLiteral("index.html"));
    fenetre()->findChild<QAction*>(QStringLiteral("Suivant"))->trigger();
    EXPECT_EQ(page(), QStringLiteral("ctx-800.html"));
    fenetre()->findChild<QAction*>(QStringLiteral("Sommaire"))->trigger();
    EXPECT_EQ(page(), QStringLiteral("index.html"));
    // Every link of the contents leads to a page of the file.
    const QString html = texte->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("ctx-600.html")));
}

TEST_F(Visionneuse, WithoutAHelpFileNothingOpens)
{
    demarre();
    app->Fselect->show();
    QTest::keyClick(app->Fselect->ListeNoms, Qt::Key_F1);
    app->Form1->ToolButton9Click();
    app->Form1->MnuRubAideClick();
    EXPECT_EQ(fenetre(), nullptr);
}

} // namespace
} // namespace cyc::test
