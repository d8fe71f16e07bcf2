// On a scaled-up screen (the ctest entries test_app_haute_resolution_1, _1.5
// and _2 give an offscreen screen of 1600 x 1000 device pixels at those scale
// factors): every window stored at the screen's bottom-right corner opens
// there with its frame inside the screen, the help window included, and the
// chart and the year diagram are drawn at the screen's own resolution with
// lines as thick to the eye as at scale 1.
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <vector>

#include "AppFixture.h"
#include "Commande.h"
#include "affinites/FenetreAffinites.h"
#include "annorama/DialoguePreferences.h"
#include "annorama/FenetreAnnorama.h"
#include "application/FenetrePrincipale.h"
#include "courbes/DialoguePeriode.h"
#include "noyau/dessin/DiagrammeAnnee.h"
#include "personnes/DialogueSelection.h"
#include "plateforme/Fenetres.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

class HauteResolution : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The real screen and frames; the real help viewer.
        Ecran::Taille.remplace({});
        Ecran::Disponible.remplace({});
        Ecran::CadreHabituel.remplace({});
        Aide::Visionneuse.remplace({});
        ecran = QGuiApplication::primaryScreen();
        ASSERT_NE(ecran, nullptr);
        zone = ecran->availableGeometry();
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("VisionneuseAide"))
                w->hide();
        ApplicationTest::TearDown();
    }

    // Every window stored beyond the bottom-right corner: where a window
    // placed at the corner at scale 1 lands at a larger scale.
    void demarreAuCoin()
    {
        const QSize pixels = (QSizeF(zone.size()) * ecran->devicePixelRatio()).toSize();
        QString ini;
        for (const char* section : {"Form1", "Fselect", "Fperiode", "Faffinite", "Prefer", "Annoscop"})
            ini += u"[%1]\nGauche=%2\nHaut=%3\n"_s.arg(QString::fromLatin1(section))
                       .arg(pixels.width())
                       .arg(pixels.height());
        ecritIni(ini);
        ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
        ASSERT_TRUE(QFile::copy(QStringLiteral(CYC_FICHIER_AIDE), chemin(QStringLiteral("cyclorelle.HLP"))));
        demarre();
    }

    static QWidget* fenetreAide()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("VisionneuseAide") && w->isVisible())
                return w;
        return nullptr;
    }

    // Fits the area and touches its bottom-right corner (within the rounding
    // of a frame measured in device pixels).
    void verifieAuCoin(const QRect& cadre) const
    {
        EXPECT_TRUE(zone.contains(cadre))
            << "frame " << cadre.x() << "," << cadre.y() << " " << cadre.width() << " x " << cadre.height()
            << " in " << zone.width() << " x " << zone.height();
        EXPECT_LE(zone.right() - cadre.right(), 2);
        EXPECT_LE(zone.bottom() - cadre.bottom(), 2);
    }

    struct CasFenetre
    {
        const char* nom;
        QWidget* fenetre;
    };
    std::vector<CasFenetre> dialogues() const
    {
        return {{"Biorythme (selection)", app->dialogueSelection},
                {"Mois et Année du calcul", app->dialoguePeriode},
                {"Affinités", app->fenetreAffinites},
                {"Préférences", app->dialoguePreferences},
                {"Annorama", app->fenetreAnnorama}};
    }

    QScreen* ecran = nullptr;
    QRect zone;
};

// The frame of a window not yet shown is the one the window system gives
// its windows: a window at the corner keeps its title bar and borders on the
// screen from its first showing on. The offscreen platform frames its
// windows with two device pixels only; a frame of a real title bar (the
// 18 pixels by which the windows overflowed at scale 2) is given here through
// the screen's seam.
TEST_F(HauteResolution, WindowsStoredAtTheCornerCountTheFrameBeforeTheyAreShown)
{
    const QMargins titre(2, 16, 2, 2);
    Ecran::CadreHabituel.remplace([titre] { return titre; });
    demarreAuCoin();
    std::vector<CasFenetre> cas = dialogues();
    cas.push_back({"main window", app->fenetrePrincipale});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_FALSE(c.fenetre->isVisible());
        EXPECT_EQ(TailleFenetre(c.fenetre), c.fenetre->size().grownBy(titre));
        // The window system puts the frame's top-left corner at the place.
        const QRect cadre(c.fenetre->pos(), c.fenetre->size().grownBy(titre));
        EXPECT_TRUE(zone.contains(cadre));
        // The main window's stored size is applied after its place.
        if (c.fenetre != app->fenetrePrincipale) {
            EXPECT_EQ(cadre.bottomRight(), zone.bottomRight());
        }
    }
}

// Shown on the screen, each one is within it with its real frame, at once:
// the frame of the main window, shown first, is the estimate for the others.
TEST_F(HauteResolution, EveryWindowFitsTheScreenWithItsFrameAtAnyScale)
{
    demarreAuCoin();
    FenetrePrincipale& principale = *app->fenetrePrincipale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    // The first window of all learns its frame when it appears.
    QTest::qWait(400);
    // Its stored size, applied after its place, leaves it away from the
    // corner by its frame.
    EXPECT_TRUE(zone.contains(principale.frameGeometry()));
    app->ctx.personnes.setItemIndex(0);
    for (const auto& c : dialogues()) {
        SCOPED_TRACE(c.nom);
        if (c.fenetre == app->fenetreAnnorama)
            Declenche(principale, QStringLiteral("annorama"));
        else
            c.fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.fenetre));
        verifieAuCoin(c.fenetre->frameGeometry());
        c.fenetre->hide();
    }

    // The help window's designed size is taller than the screen at scale 2.
    Aide::contexte(Aide::Contexte::FenetrePrincipale);
    QWidget* aide = fenetreAide();
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aide));
    EXPECT_TRUE(zone.contains(aide->frameGeometry()))
        << aide->frameGeometry().width() << " x " << aide->frameGeometry().height() << " in " << zone.width()
        << " x " << zone.height();
}

// The run of consecutive pixels of one colour that starts at the first one
// met along a row or a column of the image, going from depart by pas.
int Epaisseur(const QImage& image, QPoint depart, QPoint pas, const QColor& couleur)
{
    QPoint p = depart;
    while (image.rect().contains(p) && image.pixelColor(p) != couleur)
        p += pas;
    int n = 0;
    for (; image.rect().contains(p) && image.pixelColor(p) == couleur; p += pas)
        ++n;
    return n;
}

// A 1-pixel line of scale 1 is as many device pixels thick as the scale
// (rounded either way at a fractional scale, as the pixel grid allows).
void VerifieEpaisseur(int epaisseur, qreal echelle)
{
    EXPECT_LE(std::abs(epaisseur - echelle), 0.5) << epaisseur << " device pixels at scale " << echelle;
}

// An enlarged scale-1 image is made of uniform blocks of 2 x 2 pixels at
// scale 2; a drawing at the screen's resolution has edges inside them.
int BlocsNonUniformes(const QImage& image)
{
    int n = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++n;
        }
    return n;
}

TEST_F(HauteResolution, ChartAndYearDiagramAreDrawnAtTheScreensResolution)
{
    ecritIni(u"[Annoscop]\nLargeur=480\nHauteur=360\n"_s);
    ecritPersonnes({u"Paul né(e) le 01/01/2000"_s});
    demarre();
    const qreal echelle = ecran->devicePixelRatio();
    FenetrePrincipale& principale = *app->fenetrePrincipale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));

    {
        SCOPED_TRACE("chart");
        QWidget& surface = Controle<QWidget>(principale, QStringLiteral("courbes"));
        const QImage image = surface.grab().toImage();
        EXPECT_EQ(image.devicePixelRatio(), echelle);
        EXPECT_EQ(image.size(), (QSizeF(surface.size()) * echelle).toSize());
        // The axis: a black line across the chart at half its height. Between
        // days 5 and 6 the three curves are far above it.
        const int pasJour = principale.pasJour;
        ASSERT_GT(pasJour, 0);
        const int x = principale.margeGaucheCourbes() + 5 * pasJour + pasJour / 2;
        const int y0 = surface.height() / 2;
        const QPoint depart(qRound((x + 0.5) * echelle), qRound((y0 - 3) * echelle));
        VerifieEpaisseur(Epaisseur(image, depart, QPoint(0, 1), Qt::black), echelle);
    }

    {
        SCOPED_TRACE("year diagram");
        app->ctx.personnes.setItemIndex(0);
        Declenche(principale, QStringLiteral("annorama"));
        FenetreAnnorama& annee = *app->fenetreAnnorama;
        ASSERT_TRUE(annee.isVisible());
        QWidget& surface = Controle<QWidget>(annee, u"surface"_s);
        ASSERT_GT(surface.width(), surface.height());
        EXPECT_EQ(annee.image().devicePixelRatio(), echelle);
        EXPECT_EQ(annee.image().size(), (QSizeF(surface.size()) * echelle).toSize());
        const QImage image = surface.grab().toImage();
        EXPECT_EQ(image.devicePixelRatio(), echelle);
        // The outer circle's outline where it crosses the middle row, at the
        // left: wider than high, the diagram leaves room beside it.
        const int milieu = qRound((surface.height() / 2 + 0.5) * echelle);
        VerifieEpaisseur(Epaisseur(image, QPoint(0, milieu), QPoint(1, 0), OrFonce), echelle);
        if (echelle == 2.0) {
            EXPECT_GT(BlocsNonUniformes(image), 0);
        }
    }
}

} // namespace
} // namespace cyc::test
