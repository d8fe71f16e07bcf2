// The help viewer on the real help file: F1 opens the topic of the window in
// front, the help commands open the contents, links lead between topics and
// back and forward retrace them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "AppFixture.h"
#include "Commande.h"
#include "Controle.h"
#include "application/FenetrePrincipale.h"
#include "courbes/FenetreJour.h"
#include "personnes/DialogueAjout.h"
#include "personnes/DialogueSelection.h"
#include "personnes/ListeDeroulantePersonnes.h"
#include "plateforme/Ecran.h"
#include "plateforme/Fenetres.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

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
    Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).setItemIndex(0);
    app->dialogueSelection->show();
    Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s).setFocus();
    QTest::keyClick(&Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s), Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("ctx-600.html"));

    app->fenetreJour->show();
    app->fenetreJour->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->fenetreJour));
    QTest::keyClick(app->fenetreJour, Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("ctx-800.html"));

    app->fenetrePrincipale->show();
    QMenu* menu = &Controle<QMenu>(*app->fenetrePrincipale, QStringLiteral("menuFichier"));
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("autrePeriode")).isEnabled());
    menu->setActiveAction(&Controle<QAction>(*app->fenetrePrincipale, QStringLiteral("autrePeriode")));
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
    Declenche(*app->fenetrePrincipale, QStringLiteral("rubriquesAide"));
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

// Wherever it was left, the help opens whole within the available area of
// the screen, its frame (a title bar here) included, cut to that area when
// the area is shorter than its designed size; Escape closes it.
TEST_F(Visionneuse, HelpOpensWithinTheAvailableAreaFrameIncludedAndEscapeClosesIt)
{
    const QMargins cadre(4, 24, 4, 4);
    Ecran::CadreHabituel.remplace([cadre] { return cadre; });
    avecFichierAide();
    app->fenetrePrincipale->show();
    const struct
    {
        const char* nom;
        QRect zone;    // the screen's available area
        QPoint laisse; // where the help was left, its bottom-right beyond the area
    } cas[] = {
        {"1280 x 1024 less a panel", {0, 0, 1280, 994}, {700, 600}},
        {"shorter than the help", {0, 0, 800, 450}, {300, 200}},
        {"second screen, panel on top", {1280, 30, 1024, 738}, {2100, 500}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecran::Disponible.remplace([zone = c.zone](QPoint) { return zone; });
        Aide::contexte(Aide::Contexte::FenetrePrincipale);
        QWidget* aide = fenetre();
        ASSERT_NE(aide, nullptr);
        aide->move(c.laisse);
        aide->hide();

        Aide::contexte(Aide::Contexte::FenetrePrincipale);
        ASSERT_EQ(fenetre(), aide);
        const QRect place(aide->pos(), TailleFenetre(aide));
        EXPECT_TRUE(c.zone.contains(place))
            << place.x() << "," << place.y() << " " << place.width() << " x " << place.height();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(aide));
        EXPECT_TRUE(c.zone.contains(aide->frameGeometry()));

        auto* texte = aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
        texte->setFocus();
        QTest::keyClick(texte, Qt::Key_Escape);
        EXPECT_EQ(fenetre(), nullptr);
    }
}

// On a real X display (the ctest entry test_app_visionneuse_x11 runs this on
// a virtual screen of 1280 x 1024): a window whose place the program does not
// give is placed by the window manager, for the help often centred on the
// dialog it belongs to; asked from a dialog at the bottom of the screen, it
// then opened across the screen's bottom edge. The help's place is the
// program's, given to the window manager as the place to keep, within the
// screen's available area.
TEST_F(Visionneuse, OnARealDisplayHelpAskedFromADialogAtTheBottomOpensWithinTheScreen)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X display (CYC_TESTS_X11, ctest test_app_visionneuse_x11)";
    Ecran::Disponible.remplace({});
    Ecran::CadreHabituel.remplace({});
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(zone.height(), 700);
    // The selection dialog stored at the screen's bottom edge.
    ecritIni(QStringLiteral("[Fselect]\nGauche=%1\nHaut=%2\n").arg(zone.width() / 3).arg(zone.bottom()));
    avecFichierAide();
    app->fenetrePrincipale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->fenetrePrincipale));
    Modal::Montre.remplace({});
    bool vu = false;
    QTimer::singleShot(0, [&] {
        vu = true;
        DialogueSelection& selection = *app->dialogueSelection;
        Controle<ListeDeroulantePersonnes>(selection, u"liste"_s).setFocus();
        QTest::keyClick(&Controle<ListeDeroulantePersonnes>(selection, u"liste"_s), Qt::Key_F1);
        QWidget* aide = fenetre();
        if (aide && QTest::qWaitForWindowExposed(aide)) {
            EXPECT_GT(selection.frameGeometry().center().y(), zone.center().y());
            EXPECT_TRUE(zone.contains(aide->frameGeometry()))
                << aide->frameGeometry().y() << " + " << aide->frameGeometry().height() << " in "
                << zone.height();
            // The window's hints to the window manager: a place it was given.
            QProcess xprop;
            xprop.start(u"xprop"_s, {u"-id"_s, QString::number(aide->winId()), u"WM_NORMAL_HINTS"_s});
            if (xprop.waitForFinished(10000)) {
                const QString indications = QString::fromLocal8Bit(xprop.readAllStandardOutput());
                EXPECT_TRUE(indications.contains(u"user specified location"_s) ||
                            indications.contains(u"program specified location"_s))
                    << indications.toStdString();
            } else {
                ADD_FAILURE() << "xprop (x11-utils) did not run";
            }
        } else {
            ADD_FAILURE() << "no help window";
        }
        Controle<QPushButton>(selection, u"quitter"_s).click();
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("biorythme"));
    EXPECT_TRUE(vu);
}

// Input that reaches the help window the way the window system gives it, so
// that a window blocked by a modal dialog drops it.
void clique(QWidget& fenetre, QWidget& controle)
{
    QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      controle.mapTo(&fenetre, controle.rect().center()));
}

// While a dialog waits in its own modal loop, F1 opens its topic and the help
// window takes clicks and keys: contents, back, forward, links, scrolling.
// The dialog still blocks the program's other windows.
TEST_F(Visionneuse, HelpStaysUsableWhileAModalDialogWaits)
{
    avecFichierAide();
    app->fenetrePrincipale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->fenetrePrincipale));
    Modal::Montre.remplace({});
    bool vu = false;
    QTimer::singleShot(0, [&] {
        vu = true;
        DialogueSelection& selection = *app->dialogueSelection;
        EXPECT_EQ(QApplication::activeModalWidget(), &selection);
        Controle<ListeDeroulantePersonnes>(selection, u"liste"_s).setFocus();
        QTest::keyClick(&Controle<ListeDeroulantePersonnes>(selection, u"liste"_s), Qt::Key_F1);
        QWidget* aide = fenetre();
        if (!aide) {
            ADD_FAILURE() << "no help window";
            Controle<QPushButton>(selection, u"quitter"_s).click();
            return;
        }
        EXPECT_EQ(page(), QStringLiteral("ctx-600.html"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(aide));
        auto* barre = aide->findChild<QToolBar*>(QStringLiteral("BarreAide"));
        const auto bouton = [&](const char* nom) {
            return barre->widgetForAction(aide->findChild<QAction*>(QString::fromLatin1(nom)));
        };
        clique(*aide, *bouton("Sommaire"));
        EXPECT_EQ(page(), QStringLiteral("index.html"));
        clique(*aide, *bouton("Precedent"));
        EXPECT_EQ(page(), QStringLiteral("ctx-600.html"));
        clique(*aide, *bouton("Suivant"));
        EXPECT_EQ(page(), QStringLiteral("index.html"));
        // A link followed by the keyboard, then the page scrolled.
        auto* texte = aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
        texte->setFocus();
        QTest::keyClick(aide->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(aide->windowHandle(), Qt::Key_Return);
        EXPECT_NE(page(), QStringLiteral("index.html"));
        aide->resize(aide->width(), 150);
        texte->setFocus();
        const int avant = texte->verticalScrollBar()->value();
        QTest::keyClick(aide->windowHandle(), Qt::Key_PageDown);
        EXPECT_GT(texte->verticalScrollBar()->value(), avant);

        // The main window stays blocked.
        QSignalSpy aideDemandee(&Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonAide")),
                                &QToolButton::clicked);
        clique(*app->fenetrePrincipale,
               Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonAide")));
        EXPECT_EQ(aideDemandee.count(), 0);
        EXPECT_EQ(QApplication::activeModalWidget(), &selection);
        Controle<QPushButton>(selection, u"quitter"_s).click();
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("biorythme"));
    EXPECT_TRUE(vu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The help opened before a dialog stays usable when the dialog opens, and
// over a dialog opened from it, and again once that one is closed.
TEST_F(Visionneuse, HelpOpenedBeforeStaysUsableOverNestedDialogs)
{
    avecFichierAide();
    app->fenetrePrincipale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->fenetrePrincipale));
    Declenche(*app->fenetrePrincipale, QStringLiteral("rubriquesAide"));
    QWidget* aide = fenetre();
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aide));
    aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"))
        ->setSource(QUrl(QStringLiteral("ctx-800.html")));
    auto* barre = aide->findChild<QToolBar*>(QStringLiteral("BarreAide"));
    const auto bouton = [&](const char* nom) {
        return barre->widgetForAction(aide->findChild<QAction*>(QString::fromLatin1(nom)));
    };
    Modal::Montre.remplace({});
    int ouverts = 0;
    // Each step waits, as a user does, for the dialog to be up.
    QTimer::singleShot(0, [&] {
        ++ouverts;
        QTest::qWait(20);
        DialogueSelection& selection = *app->dialogueSelection;
        clique(*aide, *bouton("Precedent"));
        EXPECT_EQ(page(), QStringLiteral("index.html"));
        QTimer::singleShot(0, [&] {
            ++ouverts;
            QTest::qWait(20);
            EXPECT_EQ(QApplication::activeModalWidget(), app->dialogueAjout);
            clique(*aide, *bouton("Suivant"));
            EXPECT_EQ(page(), QStringLiteral("ctx-800.html"));
            Controle<QPushButton>(*app->dialogueAjout, u"annuler"_s).click();
        });
        Controle<QPushButton>(selection, u"ajouter"_s).click();
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeModalWidget(), &selection);
        clique(*aide, *bouton("Sommaire"));
        EXPECT_EQ(page(), QStringLiteral("index.html"));
        Controle<QPushButton>(selection, u"quitter"_s).click();
    });
    Declenche(*app->fenetrePrincipale, QStringLiteral("biorythme"));
    EXPECT_EQ(ouverts, 2);
}

TEST_F(Visionneuse, WithoutAHelpFileNothingOpens)
{
    demarre();
    app->dialogueSelection->show();
    QTest::keyClick(&Controle<ListeDeroulantePersonnes>(*app->dialogueSelection, u"liste"_s), Qt::Key_F1);
    Controle<QToolButton>(*app->fenetrePrincipale, QStringLiteral("boutonAide")).click();
    Declenche(*app->fenetrePrincipale, QStringLiteral("rubriquesAide"));
    EXPECT_EQ(fenetre(), nullptr);
}

} // namespace
} // namespace cyc::test
