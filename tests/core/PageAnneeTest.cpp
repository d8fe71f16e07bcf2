// The printed year diagram through the recording canvas, on an A4 portrait
// page at 300 dpi (2480 x 3508 device pixels).
#include <gtest/gtest.h>

#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/PageAnnee.h"

namespace cyc {
namespace {

using namespace Qt::StringLiterals;
using Genre = OperationDessin::Genre;

constexpr int W = 2480;
constexpr int H = 3508;

// Draws the whole page afresh before each test. The tests then read the recorded operations by
// kind, in the order they were drawn.
class PageAnneeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Born 01/01/2000, year 2001, default weights.
        resultat = CalculeAnnee(u"Paul"_s, Date{2000, 1, 1}, Date{2001, 1, 1}, PoidsAnnee::ParDefaut);
        // Taken before any drawing, since PageAnnee receives this state as its last argument here.
        sauve = SauveEtat(canvas, true);
        PageAnnee(canvas, W, H, resultat, resultat.titre, sauve);
    }
    CanvasEnregistreur canvas;
    ResultatAnnee resultat;
    EtatImprimante sauve{};
};

TEST_F(PageAnneeTest, CirclesFillThePageWidthLessTheMarginsAndStandVerticallyCentred)
{
    // The outer circle comes first: both are filled with white, so drawn second it would cover the
    // inner one.
    const auto cercles = canvas.operationsDe(Genre::Ellipse);
    ASSERT_EQ(cercles.size(), 2);
    // m = 275, R = 965, b = 193, v = 514.
    EXPECT_EQ(cercles[0].valeurs, (QList<int>{275, 789, 2205, 2719}));
    // The centre is (1240, 1754). The outer box is 965 away on each side, from 275 to 2205 across;
    // the inner radius is 965 - 193 = 772, hence 468 to 2012. The top, 789, is m + v, where v is
    // half of 3508 - 2480.
    EXPECT_EQ(cercles[1].valeurs, (QList<int>{468, 982, 2012, 2526}));
    for (const auto& c : cercles) {
        EXPECT_EQ(c.stylo.largeur, 5);
        EXPECT_EQ(c.stylo.couleur, QColor(184, 134, 11));
        EXPECT_EQ(c.pinceau.couleur, QColor(Qt::white));
    }
}

// Months count from 0, for the scores as for the wedges and letters, so index 1 is February in
// both lists checked here. Angles run clockwise from the top of the page.
TEST_F(PageAnneeTest, WedgesShowTheLastScoringWithTheThinPen)
{
    ASSERT_EQ(resultat.MoisAnnee[1], 7); // February, top level of seven
    const auto coins = canvas.operationsDe(Genre::Polygone);
    ASSERT_EQ(coins.size(), 12);
    // u = 772 div 7 = 110, h = 386 div 7 = 55: tip at 60 degrees, radius 770.
    EXPECT_EQ(coins[1].points, (QList<QPoint>{{1240, 1754}, {1551, 1528}, {1907, 1369}, {1592, 1597}}));
    // The two side corners lie at radius 7 x 55 = 385, at 54 and 66 degrees, six degrees either
    // side of the tip. The first point is the centre of the circles.
    EXPECT_EQ(coins[1].stylo.largeur, 2);
    EXPECT_EQ(coins[1].pinceau.couleur, QColor(184, 134, 11));
    const auto lettres = canvas.operationsDe(Genre::Texte);
    ASSERT_GE(lettres.size(), 12);
    EXPECT_EQ(lettres[0].texte, u"J"_s);
    EXPECT_EQ(lettres[0].police.couleur, QColor(199, 21, 133));
    EXPECT_EQ(lettres[0].police.taille, 16);
    EXPECT_TRUE(lettres[0].police.gras);
    EXPECT_EQ(lettres[0].pinceau.couleur, QColor(Qt::white));
}

TEST_F(PageAnneeTest, FooterUnderTheCirclesAndTitleInARoundedBoxAtAnEighthOfThePage)
{
    const auto textes = canvas.operationsDe(Genre::Texte);
    // Twelve month letters, then the footer at index 12 and the title at 13. The exact count
    // guards those two indexes.
    ASSERT_EQ(textes.size(), 14);
    // Footer: 44 characters of 7 pixels (8 points, bold), 13 high, centred on
    // cx = 1240 at cy + R + b - m div 2 = 2775.
    const auto& pied = textes[12];
    EXPECT_EQ(pied.texte, u"Cyclorelle - Vos biorythmes, jour après jour"_s);
    EXPECT_EQ(pied.valeurs, (QList<int>{1240 - 154, 2775 - 6}));
    EXPECT_EQ(pied.police.couleur, QColor(184, 134, 11));
    EXPECT_EQ(pied.police.taille, 8);
    // Title: 34 characters of 10 pixels (12 points, bold), 21 high.
    const auto& titre = textes[13];
    EXPECT_EQ(titre.texte, u"Annorama de Paul pour l'année 2001"_s);
    EXPECT_EQ(titre.police.couleur, QColor(Qt::black));
    EXPECT_EQ(titre.police.taille, 12);
    // Half of 34 x 10 pixels to the left of the centre. This centres the bare text; the text
    // itself then starts 5 pixels further in, and the box is 10 pixels wider and higher than it.
    const int x0 = 1240 - 170;
    // Whole divisions: 3508 / 8 gives 438 and half of 21 gives 10, so the box starts at 428.
    const int y0 = 3508 / 8 - 10;
    EXPECT_EQ(titre.valeurs, (QList<int>{x0 + 5, y0 + 5}));
    const auto boites = canvas.operationsDe(Genre::RoundRect);
    ASSERT_EQ(boites.size(), 1);
    EXPECT_EQ(boites[0].valeurs, (QList<int>{x0, y0, x0 + 340 + 10, y0 + 21 + 10, 30, 30}));
    EXPECT_EQ(boites[0].stylo.couleur, QColor(184, 134, 11));
    EXPECT_EQ(boites[0].stylo.largeur, 2);
    EXPECT_EQ(boites[0].pinceau.couleur, QColor(Qt::white));
}

TEST(PageAnnee, ARefusedFontFallsBackOnThePrintersOwn)
{
    CanvasEnregistreur canvas;
    canvas.Font.nom = u"Liberation Serif"_s;
    canvas.Font.taille = 10;
    // Must follow the two font lines above, as the saved state is where the fallback name and size
    // come from.
    const EtatImprimante sauve = SauveEtat(canvas, true);
    const ResultatAnnee resultat =
        CalculeAnnee(u"Paul"_s, Date{2000, 1, 1}, Date{2001, 1, 1}, PoidsAnnee::ParDefaut);
    // The last argument tells whether a font is accepted. This one refuses Arial at any size and
    // size 16 in any font, so the month letters, which ask for 16, must fall back on both the
    // saved name and the saved size.
    PageAnnee(canvas, W, H, resultat, resultat.titre, sauve,
              [](const Police& p) { return p.nom != u"Arial"_s && p.taille != 16; });
    const auto textes = canvas.operationsDe(Genre::Texte);
    ASSERT_FALSE(textes.isEmpty());
    EXPECT_EQ(textes[0].police.nom, u"Liberation Serif"_s);
    EXPECT_EQ(textes[0].police.taille, 10);
    EXPECT_EQ(MessagePrenomAbsent(), u"Prénom absent ou vide."_s);
}

} // namespace
} // namespace cyc
