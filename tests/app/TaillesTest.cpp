// Where and how large the windows come back from the settings file: every
// stored place and size is kept on the screen the window opens on, and the
// main window and the year overview never go below the size at which their
// drawings still read.
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include "AppFixture.h"
#include "Commande.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"
#include "noyau/dessin/DiagrammeAnnee.h"
#include "personnes/DialogueSelection.h"
#include "plateforme/Fenetres.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

QRect Cadre(const QWidget* fenetre)
{
    return QRect(PositionFenetre(fenetre), TailleFenetre(fenetre));
}

class Tailles : public ApplicationTest
{
};

// The fixture's screen is 1280 x 800, all of it available.
TEST_F(Tailles, StoredPlacesAndSizesAreKeptOnTheScreen)
{
    ecritIni(u"[Form1]\nGauche=-40\nHaut=700\nLargeur=2558\nHauteur=339\n"
             u"[Annoscop]\nGauche=759\nHaut=490\nLargeur=600\nHauteur=660\n"
             u"[Prefer]\nGauche=5000\nHaut=-300\n"
             u"[Fselect]\nGauche=1200\nHaut=790\n"_s);
    demarre();
    const struct
    {
        const char* nom;
        QWidget* fenetre;
        QRect cadre;
    } cas[] = {
        {"main window", app->fenetrePrincipale, QRect(0, 461, 1280, 339)},
        {"year overview", app->fenetreAnnorama, QRect(680, 140, 600, 660)},
        {"preferences", app->dialoguePreferences,
         QRect(QPoint(1280 - TailleFenetre(app->dialoguePreferences).width(), 0),
               TailleFenetre(app->dialoguePreferences))},
        {"selection", app->dialogueSelection, QRect(QPoint(1280 - 427, 800 - 130), QSize(427, 130))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Cadre(c.fenetre), c.cadre);
    }
    // Once shown, the frame the window system adds is kept on the screen too.
    app->dialogueSelection->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->dialogueSelection));
    QTest::qWait(400);
    EXPECT_TRUE(QRect(0, 0, 1280, 800).contains(app->dialogueSelection->frameGeometry()))
        << app->dialogueSelection->frameGeometry().bottom();
    app->dialogueSelection->hide();

    // What fits is applied unchanged.
    arrete();
    ecritIni(u"[Form1]\nGauche=10\nHaut=20\nLargeur=700\nHauteur=400\n"_s);
    demarre();
    EXPECT_EQ(Cadre(app->fenetrePrincipale), QRect(10, 20, 700, 400));
}

// Below their minimum the chart's day numbers would run together and the
// letters of the year diagram overlap: a stored size below it becomes it,
// one above it is kept.
TEST_F(Tailles, StoredSizesBelowTheMinimumBecomeTheMinimum)
{
    ecritIni(u"[Form1]\nLargeur=100\nHauteur=60\n[Annoscop]\nLargeur=60\nHauteur=60\n"_s);
    demarre();
    FenetrePrincipale& f = *app->fenetrePrincipale;
    QWidget& courbes = Controle<QWidget>(f, QStringLiteral("courbes"));
    QToolBar& barre = Controle<QToolBar>(f, QStringLiteral("barreOutils"));
    const QSize surface = courbes.minimumSize();
    // The whole tool bar shows, and the 31 days have room for two digits each.
    EXPECT_GE(surface.height(), barre.sizeHint().height());
    EXPECT_GE(surface.width(), barre.width() + 31 * 2 * f.fontMetrics().horizontalAdvance(u'0'));
    const QSize principale = f.minimumSize();
    EXPECT_EQ(principale.width(), surface.width());
    EXPECT_GT(principale.height(), surface.height());
    EXPECT_EQ(TailleFenetre(&f), principale);
    // The year overview measures its letters when it is first shown: what
    // its showing does first.
    FenetreAnnorama& annee = *app->fenetreAnnorama;
    EXPECT_EQ(Controle<QWidget>(annee, u"surface"_s).minimumSize(), QSize(0, 0));
    annee.appliqueTailleMinimale();
    const QSize diagramme = Controle<QWidget>(annee, u"surface"_s).minimumSize();
    EXPECT_EQ(diagramme.width(), diagramme.height());
    EXPECT_GT(diagramme.height(), 60);
    EXPECT_LT(diagramme.height(), 300);
    const QSize anneeMinimale = annee.minimumSize();
    EXPECT_EQ(anneeMinimale.width(), diagramme.width());
    EXPECT_EQ(TailleFenetre(&annee), anneeMinimale);

    // Measured as a painter on the surface measures the chart it draws: the
    // same numbers as on an image of the surface's resolution.
    constexpr double PoucesParMetre = 1.0 / 0.0254;
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(courbes.logicalDpiX() * PoucesParMetre));
    image.setDotsPerMeterY(qRound(courbes.logicalDpiY() * PoucesParMetre));
    QPainter peintre(&image);
    CanvasPeintre canvas(peintre);
    EXPECT_EQ(surface, TailleMinimaleCourbes(canvas, barre.width(), barre.sizeHint().height()));
    // The year diagram's side, as a painter on the image it is drawn into.
    QImage imageAnnee(1, 1, QImage::Format_RGB32);
    QPainter peintreAnnee(&imageAnnee);
    CanvasPeintre canvasAnnee(peintreAnnee);
    EXPECT_EQ(diagramme.height(), CoteMinimalAnnee(canvasAnnee));

    // A size above the minimum is kept as stored.
    arrete();
    ecritIni(u"[Form1]\nLargeur=900\nHauteur=500\n[Annoscop]\nLargeur=400\nHauteur=420\n"_s);
    demarre();
    EXPECT_EQ(TailleFenetre(app->fenetrePrincipale), QSize(900, 500));
    EXPECT_EQ(TailleFenetre(app->fenetreAnnorama), QSize(400, 420));

    // The user cannot shrink them further either.
    app->fenetrePrincipale->resize(50, 50);
    EXPECT_EQ(TailleFenetre(app->fenetrePrincipale), principale);
    // Shown (without a person to score it closes again at once), it has
    // its minimum; its frame is known from then on.
    app->fenetreAnnorama->show();
    EXPECT_EQ(app->fenetreAnnorama->minimumSize(), anneeMinimale);
    app->fenetreAnnorama->resize(50, 50);
    EXPECT_EQ(app->fenetreAnnorama->size(), anneeMinimale);
}

// On the real screen, at the scale factor the process was started with (the
// ctest entries test_app_echelle_1 and _2 give an offscreen screen of
// 2560 x 1600 device pixels at scale 1 and 2): a main window stored at the
// full width of the screen at scale 1, and the year overview of a larger
// screen, come back inside the screen's available area.
class EcranReel : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        Ecran::Taille.remplace({});
        Ecran::Disponible.remplace({});
        Ecran::CadreHabituel.remplace({});
    }
};

TEST_F(EcranReel, StoredFullWidthWindowFitsTheScreenItOpensOn)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    const int pleineLargeur = qRound(zone.width() * ecran->devicePixelRatio());
    ecritIni(u"[Form1]\nGauche=0\nHaut=0\nLargeur=%1\nHauteur=339\n"
             u"[Annoscop]\nGauche=759\nHaut=490\nLargeur=600\nHauteur=660\n"_s.arg(pleineLargeur));
    demarre();
    for (QWidget* fenetre :
         {static_cast<QWidget*>(app->fenetrePrincipale), static_cast<QWidget*>(app->fenetreAnnorama)}) {
        SCOPED_TRACE(fenetre->metaObject()->className());
        EXPECT_TRUE(zone.contains(Cadre(fenetre))) << zone.width() << " x " << zone.height();
    }
    EXPECT_EQ(TailleFenetre(app->fenetrePrincipale).width(), zone.width());
    EXPECT_EQ(TailleFenetre(app->fenetreAnnorama), QSize(600, 660).boundedTo(zone.size()));

    // Once shown with its frame, it still fits.
    app->fenetrePrincipale->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->fenetrePrincipale));
    QTest::qWait(400);
    EXPECT_TRUE(zone.contains(app->fenetrePrincipale->frameGeometry()))
        << app->fenetrePrincipale->frameGeometry().width() << " x "
        << app->fenetrePrincipale->frameGeometry().height();
}

} // namespace
} // namespace cyc::test
