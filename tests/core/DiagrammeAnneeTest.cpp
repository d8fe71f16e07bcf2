// The year diagram, checked through the recording canvas: with its default
// font in bold a letter is 7 x 13 pixels, so a letter's top-left corner lies 3
// left and 6 up from its place on the dial.
#include <gtest/gtest.h>

#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/DiagrammeAnnee.h"

namespace cyc {
namespace {

using Genre = OperationDessin::Genre;

const QColor FaceBouton(240, 240, 240);

ResultatAnnee calcule(Date naissance, int32_t annee)
{
    return CalculeAnnee(QStringLiteral("Paul"), naissance, Date{annee, 1, 1}, PoidsAnnee::ParDefaut);
}

TEST(DiagrammeAnnee, HalvesRoundToTheEvenNeighbour)
{
    const struct
    {
        double x;
        int attendu;
    } cas[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},  {3.5, 4},    {-0.5, 0}, {-1.5, -2},
               {-2.5, -2}, {2.49, 2}, {2.51, 3}, {-2.51, -3}, {7.0, 7},  {-7.2, -7}};
    for (const auto& c : cas)
        EXPECT_EQ(ArrondiPair(c.x), c.attendu) << c.x;
}

void dessine(CanvasEnregistreur& canvas, int largeur, int hauteur, const ResultatAnnee& r)
{
    DessineAnnee(canvas, largeur, hauteur, r, FaceBouton);
}

void verifieFondEtCercles(const CanvasEnregistreur& canvas, int largeur, int hauteur,
                          const QList<int>& exterieur, const QList<int>& interieur)
{
    ASSERT_EQ(canvas.operations.size(), 3 + 2 * NombreMois);
    const auto& fond = canvas.operations[0];
    EXPECT_EQ(fond.genre, Genre::Remplissage);
    EXPECT_EQ(fond.valeurs, (QList<int>{0, 0, largeur, hauteur}));
    EXPECT_EQ(fond.pinceau.couleur, FaceBouton);
    const auto cercles = canvas.operationsDe(Genre::Ellipse);
    ASSERT_EQ(cercles.size(), 2);
    EXPECT_EQ(cercles[0].valeurs, exterieur);
    EXPECT_EQ(cercles[1].valeurs, interieur);
    for (const auto& c : cercles) {
        EXPECT_EQ(c.stylo.couleur, QColor(184, 134, 11));
        EXPECT_EQ(c.stylo.largeur, 1);
        EXPECT_EQ(c.pinceau.couleur, QColor(238, 232, 170));
    }
}

void verifieLettre(const OperationDessin& op, const QString& lettre, QPoint coin)
{
    EXPECT_EQ(op.genre, Genre::Texte);
    EXPECT_EQ(op.texte, lettre);
    EXPECT_EQ(QPoint(op.valeurs[0], op.valeurs[1]), coin);
    EXPECT_EQ(op.police.couleur, QColor(199, 21, 133));
    EXPECT_TRUE(op.police.gras);
    EXPECT_EQ(op.pinceau.couleur, QColor(238, 232, 170));
}

void verifieCoin(const OperationDessin& op, const QList<QPoint>& points)
{
    EXPECT_EQ(op.genre, Genre::Polygone);
    EXPECT_EQ(op.points, points);
    EXPECT_EQ(op.pinceau.couleur, QColor(184, 134, 11));
    EXPECT_EQ(op.stylo.couleur, QColor(184, 134, 11));
}

// Letters and wedges alternate month after month after the background and
// the two circles.
const OperationDessin& lettreDe(const CanvasEnregistreur& canvas, int mois)
{
    return canvas.operations[3 + 2 * (mois - 1)];
}
const OperationDessin& coinDe(const CanvasEnregistreur& canvas, int mois)
{
    return canvas.operations[3 + 2 * (mois - 1) + 1];
}

TEST(DiagrammeAnnee, WiderThanHighIsCentredWithTheHeightAsDiameter)
{
    // 400 x 200: centre (200, 100), letters on radius 85, inner radius 70,
    // unit 10 and half unit 5 at scale 7.
    ResultatAnnee r = calcule({2000, 1, 1}, 2001);
    CanvasEnregistreur canvas;
    dessine(canvas, 400, 200, r);
    verifieFondEtCercles(canvas, 400, 200, {100, 0, 300, 200}, {130, 30, 270, 170});

    verifieLettre(lettreDe(canvas, 3), QStringLiteral("M"), QPoint(200 + 85 - 3, 100 - 6));
    verifieLettre(lettreDe(canvas, 12), QStringLiteral("D"), QPoint(200 - 3, 100 - 85 - 6));
    // February at level 7: steps 9, 10, 11 of the dial, radii 35, 70, 35.
    verifieCoin(coinDe(canvas, 2), {{200, 100}, {228, 79}, {261, 65}, {232, 86}});
    // June at level 1: radii 5, 10, 5 (steps 29, 30, 31).
    verifieCoin(coinDe(canvas, 6), {{200, 100}, {201, 105}, {200, 110}, {199, 105}});

    // December at the top level: its tip is the top of the inner circle.
    r.MoisAnnee[11] = r.Echelle;
    CanvasEnregistreur haut;
    dessine(haut, 400, 200, r);
    verifieCoin(coinDe(haut, 12), {{200, 100}, {196, 65}, {200, 30}, {204, 65}});
}

TEST(DiagrammeAnnee, HigherThanWideIsCutOffEquallyAtBothSides)
{
    // 240 x 340: left edge (240 - 340) div 2 = -50, centre (120, 170),
    // letters on radius 155, inner radius 140, unit 20 and half unit 10.
    const ResultatAnnee r = calcule({1970, 6, 15}, 2001);
    CanvasEnregistreur canvas;
    dessine(canvas, 240, 340, r);
    verifieFondEtCercles(canvas, 240, 340, {-50, 0, 290, 340}, {-20, 30, 260, 310});

    verifieLettre(lettreDe(canvas, 6), QStringLiteral("J"), QPoint(120 - 3, 170 + 155 - 6));
    // April at level 7: steps 19, 20, 21, radii 70, 140, 70; the tip lies on
    // the inner circle (121² + 70² = 140² to the nearest pixel).
    verifieCoin(coinDe(canvas, 4), {{120, 170}, {184, 198}, {241, 240}, {177, 211}});
}

TEST(DiagrammeAnnee, LettersFollowTheGivenTexts)
{
    LettresAnnee lettres;
    for (size_t m = 0; m < lettres.size(); ++m)
        lettres[m] = QString::number(m + 1);
    CanvasEnregistreur canvas;
    DessineAnnee(canvas, 400, 200, calcule({2000, 1, 1}, 2001), FaceBouton, lettres);
    // "12" is 14 pixels wide: 7 to the left of its place (200, 15).
    const OperationDessin& douze = lettreDe(canvas, 12);
    EXPECT_EQ(douze.texte, QStringLiteral("12"));
    EXPECT_EQ(QPoint(douze.valeurs[0], douze.valeurs[1]), QPoint(200 - 7, 15 - 6));
    EXPECT_EQ(LettresMois()[0], QStringLiteral("J"));
    EXPECT_EQ(LettresMois()[8], QStringLiteral("S"));
}

TEST(DiagrammeAnnee, NoScaleDrawsNoMonth)
{
    ResultatAnnee r;
    r.Echelle = 0;
    CanvasEnregistreur canvas;
    dessine(canvas, 300, 300, r);
    EXPECT_EQ(canvas.operationsDe(Genre::Polygone).size(), 0);
    EXPECT_EQ(canvas.operationsDe(Genre::Ellipse).size(), 2);
}

TEST(DiagrammeAnnee, PageGeometryOfAnA4SheetAt300Dpi)
{
    // 2480 x 3508: margin 275, outer radius 965, ring 193, square top 514.
    const GeometrieAnnee g = GeometriePage(2480, 3508);
    EXPECT_EQ((QList<int>{g.x1, g.y1, g.x2, g.y2}), (QList<int>{275, 789, 2205, 2719}));
    EXPECT_EQ(g.anneau, 193);
    EXPECT_EQ(QPoint(g.cx, g.cy), QPoint(1240, 1754));
    EXPECT_EQ(g.rayonLettres, 965 - 96);
    EXPECT_EQ(g.rayonInterieur, 965 - 193);

    // Scale 10, a month at level 10: the tip stops short of the inner circle
    // (top at 982) by the truncation of the unit only.
    ResultatAnnee r;
    r.Echelle = 10;
    r.MoisAnnee.fill(10);
    CanvasEnregistreur canvas;
    canvas.Pen = Stylo{QColor(184, 134, 11), 2};
    DessineCercles(canvas, g);
    DessineMois(canvas, g, r, LettresMois(), Qt::white);
    const auto cercles = canvas.operationsDe(Genre::Ellipse);
    ASSERT_EQ(cercles.size(), 2);
    EXPECT_EQ(cercles[1].valeurs, (QList<int>{468, 982, 2012, 2526}));
    const auto coins = canvas.operationsDe(Genre::Polygone);
    ASSERT_EQ(coins.size(), NombreMois);
    EXPECT_EQ(coins[11].points[2], QPoint(1240, 1754 - 770));
    EXPECT_EQ(coins[11].stylo.largeur, 2);
    EXPECT_EQ(canvas.operationsDe(Genre::Texte)[0].pinceau.couleur, QColor(Qt::white));
}

// The twelve letters as the window draws them on a square client area, as
// rectangles in the recording canvas's metrics; whether neighbours stand two
// pixels apart.
bool lettresSeparees(int cote)
{
    ResultatAnnee resultat;
    resultat.Echelle = 3;
    resultat.MoisAnnee.fill(2);
    CanvasEnregistreur canvas;
    DessineAnnee(canvas, cote, cote, resultat, Qt::lightGray);
    QList<QRect> lettres;
    for (const auto& op : canvas.operationsDe(OperationDessin::Genre::Texte))
        lettres.append(
            QRect(op.valeurs[0], op.valeurs[1],
                  static_cast<int>(op.texte.size()) * CanvasEnregistreur::largeurCaractere(op.police),
                  op.police.taille * 2 - 3)
                .adjusted(-1, -1, 1, 1));
    if (lettres.size() != NombreMois)
        return false;
    for (qsizetype m = 0; m < lettres.size(); ++m)
        if (lettres[m].intersects(lettres[(m + 1) % lettres.size()]))
            return false;
    return true;
}

TEST(DiagrammeAnnee, MinimumSideIsTheSmallestWithTheLettersApart)
{
    CanvasEnregistreur canvas;
    const int cote = CoteMinimalAnnee(canvas);
    EXPECT_TRUE(lettresSeparees(cote));
    EXPECT_TRUE(lettresSeparees(cote + 1));
    EXPECT_TRUE(lettresSeparees(300));
    EXPECT_FALSE(lettresSeparees(cote - 1));
    EXPECT_FALSE(lettresSeparees(60));
    EXPECT_FALSE(canvas.Font.gras);
}

} // namespace
} // namespace cyc
