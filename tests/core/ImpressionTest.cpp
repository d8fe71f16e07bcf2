// The printed pages, checked through the recording canvas on fixed pages:
// A4 at 300 dpi, 3508 x 2480 in landscape for the chart, 2480 x 3508 in
// portrait for the affinities. Its metrics give, in "Arial": 9 pixels a
// character and 21 a line at 12 points (10 in bold), 8 and 17 at 10 points,
// 6 and 13 at 8 points.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "noyau/commun/Nompas.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Impression.h"
#include "noyau/dessin/PageAffinites.h"
#include "noyau/dessin/PageCourbes.h"

namespace cyc {
namespace {

using Genre = OperationDessin::Genre;

// Draws the two printed pages on a recording canvas and compares the recorded operations, with
// their coordinates, pen and font, to figures worked out by hand. Imprimante readies the canvas as
// a printout does; imprimeCourbes and imprimeAffinites then measure the page, draw it and return
// the canvas, whose operations are filtered by kind, colour or text. Drawing order counts as well,
// since several tests pick operations by index. The last tests take the saving, restoring and font
// fallbacks on their own.
const QColor Noir(0, 0, 0);
const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);
const QColor Vert(0, 128, 0);
const QColor Pourpre(128, 0, 128);

// The length matters: the footer's expected positions come from 44 × 6 = 264 pixels at 8 points
// and 44 × 7 = 308 at 9.
const QString Pied = QStringLiteral("Cyclorelle - Vos biorythmes, jour après jour"); // 44 characters

// The printer canvas as the frame hands it to a page: its state saved, pen
// width 2, "Arial" 12 points.
struct Imprimante
{
    CanvasEnregistreur canvas;
    EtatImprimante sauve;
    // Plays the printer's part in font changes: when it returns false, the saved value is used
    // instead. A test that needs a fussy printer replaces it before prepare.
    AccepteurPolice accepte = PoliceAcceptee;

    void prepare()
    {
        // The state must be saved before pen and font change, as both the fallbacks and
        // RestaureEtat draw on it. A test that wants its own starting font or pen therefore sets
        // it before calling prepare.
        sauve = SauveEtat(canvas, false);
        canvas.Pen.largeur = 2;
        PoliceDeBase(canvas, sauve, accepte);
    }
};

QList<QList<int>> lignes(const CanvasEnregistreur& canvas, const QColor& couleur)
{
    // Each entry holds a line's start and end as x, y, x, y, in drawing order. The pen colour is
    // what separates one curve from another, and the curves from the black axis and ticks.
    QList<QList<int>> resultat;
    for (const auto& op : canvas.operationsDe(Genre::Ligne))
        if (op.stylo.couleur == couleur)
            resultat.append(op.valeurs);
    return resultat;
}

// Curve points: the first line's start, then every line's end.
QList<QPoint> points(const CanvasEnregistreur& canvas, const QColor& couleur)
{
    const auto l = lignes(canvas, couleur);
    // One line gives two points, so n lines give n + 1: the 32 points expected of a curve are 31
    // lines. Without a line of that colour the list stays empty.
    QList<QPoint> p;
    if (!l.isEmpty())
        p.append(QPoint(l[0][0], l[0][1]));
    for (const auto& v : l)
        p.append(QPoint(v[2], v[3]));
    return p;
}

std::optional<OperationDessin> texte(const CanvasEnregistreur& canvas, const QString& t)
{
    // The search stops at the first match, so a text drawn twice shows only its first place;
    // nothing found gives nullopt.
    for (const auto& op : canvas.operationsDe(Genre::Texte))
        if (op.texte == t)
            return op;
    return std::nullopt;
}

constexpr int LargeurPaysage = 3508;
constexpr int HauteurPaysage = 2480;

// From this birth date to 1 January 2006 there are 9466 days, which leave 13 of 23, 2 of 28 and 28
// of 33. No curve therefore starts on the axis, and the first points test the sine itself.
TCalculCourant paul()
{
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Paul");
    calcul.DateIndividu = Date{1980, 2, 1};
    calcul.DateCalcul = Date{2006, 1, 1};
    calcul.LeMois = QStringLiteral("de janvier 2006");
    calcul.dernier_jour = 31;
    return calcul;
}

// February 2001, for a person born on its first day: d0 = 0.
TCalculCourant fevrier2001()
{
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Lise");
    calcul.DateIndividu = Date{2001, 2, 1};
    calcul.DateCalcul = Date{2001, 2, 1};
    calcul.LeMois = QStringLiteral("de février 2001");
    // A month shorter than the 32 positions of the chart, to tell what follows the month from what
    // does not.
    calcul.dernier_jour = 28;
    return calcul;
}

Imprimante imprimeCourbes(const TCalculCourant& calcul, int largeur = LargeurPaysage,
                          int hauteur = HauteurPaysage, AccepteurPolice accepte = PoliceAcceptee)
{
    Imprimante i;
    // Set before prepare, because the base font is already submitted to it.
    i.accepte = std::move(accepte);
    i.prepare();
    // Measuring comes after prepare since it depends on the current font: m is half the height of
    // "M" at 12 points. Measured with another font, the title box and the frame would shift.
    const GeometrieCourbes g = MesureCourbes(i.canvas, largeur, hauteur);
    PageCourbes(i.canvas, g, calcul, i.sauve, i.accepte);
    return i;
}

TEST(PageCourbes, GeometryOfALandscapePage)
{
    Imprimante i;
    i.prepare();
    // Divisions drop the remainder: x0 is 3508 div 5 = 701, x1 is 4 × 701 = 2804 and the step is
    // 2103 div 31 = 67. The 31 steps then cover 2077 pixels, and the last position falls 26 short
    // of x1.
    const GeometrieCourbes g = MesureCourbes(i.canvas, LargeurPaysage, HauteurPaysage);
    EXPECT_EQ(g.x0, 701);
    EXPECT_EQ(g.x1, 2804);
    EXPECT_EQ(g.etendue, 2103);
    EXPECT_EQ(g.pas, 67);
    EXPECT_EQ(g.xc, 1754);
    EXPECT_EQ(g.yT, 248);
    EXPECT_EQ(g.yc, 1240);
    EXPECT_EQ(g.m, 10); // "M" is 21 high at 12 points
    EXPECT_DOUBLE_EQ(g.A, 496.0);
    EXPECT_EQ(g.L, 584);
}

TEST(PageCourbes, TitleInItsBox)
{
    const Imprimante i = imprimeCourbes(paul());
    const auto& ops = i.canvas.operations;
    ASSERT_GE(ops.size(), 2);
    // 66 characters: 594 wide, 21 high; the box is that plus m = 10.
    EXPECT_EQ(ops[0].genre, Genre::RoundRect);
    // The left edge is 1754 - 594 div 2 = 1457 and the right one 1457 + 594 + 10 = 2061; the top
    // is 248 - 21 div 2 = 238. The text then starts half of m, 5 pixels, inside, at 1462 and 243.
    EXPECT_EQ(ops[0].valeurs, (QList<int>{1457, 238, 2061, 269, 30, 30}));
    EXPECT_EQ(ops[0].stylo.couleur, Noir);
    EXPECT_EQ(ops[0].stylo.largeur, 2);
    EXPECT_EQ(ops[1].genre, Genre::Texte);
    EXPECT_EQ(ops[1].texte,
              QStringLiteral("Biorythme de Paul né(e) le 01/02/1980 pour le mois de janvier 2006"));
    EXPECT_EQ(ops[1].valeurs, (QList<int>{1462, 243}));
    EXPECT_EQ(ops[1].police.nom, QStringLiteral("Arial"));
    EXPECT_EQ(ops[1].police.taille, 12);
    EXPECT_EQ(ops[1].police.couleur, Noir);
}

TEST(PageCourbes, LongTitleIsCut)
{
    TCalculCourant calcul = paul();
    // A name this long pushes the title past its limit, so that the cut at 255 characters takes
    // effect.
    calcul.fixePrenom(QString(TCalculCourant::Capacite, QLatin1Char('P')));
    const Imprimante i = imprimeCourbes(calcul);
    const auto titre = i.canvas.operations[1];
    EXPECT_EQ(titre.texte.size(), 255);
    EXPECT_TRUE(titre.texte.startsWith(QStringLiteral("Biorythme de PPP")));
    // The box follows the cut text: 255 × 9 wide.
    EXPECT_EQ(i.canvas.operations[0].valeurs[2] - i.canvas.operations[0].valeurs[0], 255 * 9 + 10);
}

TEST(PageCourbes, FrameThenFooterJustBelowIt)
{
    const Imprimante i = imprimeCourbes(paul());
    const auto cadres = i.canvas.operationsDe(Genre::RoundRect);
    ASSERT_EQ(cadres.size(), 2);
    // The frame passes x0 and x1 by m = 10 and reaches 630 above and below the axis at 1240, which
    // leaves room for curves of amplitude 496.
    EXPECT_EQ(cadres[1].valeurs, (QList<int>{691, 610, 2814, 1870, 30, 30}));

    // 44 characters at 8 points: 264 wide, 13 high; right-aligned on x1.
    ASSERT_EQ(i.canvas.operations[3].genre, Genre::Texte);
    // Operations 0 and 1 are the title's box and text and 2 is the frame, so index 3 also checks
    // that the footer follows it at once.
    const auto pied = i.canvas.operations[3];
    EXPECT_EQ(pied.texte, Pied);
    // The gap under the frame is half the text's height: 13 div 2 = 6.
    EXPECT_EQ(pied.valeurs, (QList<int>{2804 - 264, 1870 + 6}));
    EXPECT_EQ(pied.police.taille, 8);
    EXPECT_EQ(pied.police.couleur, Noir);
}

TEST(PageCourbes, LegendsAboveTheFrame)
{
    const Imprimante i = imprimeCourbes(paul());
    struct Attendu
    {
        const char16_t* texte;
        int x;
        QColor couleur;
    };
    // y = 610 - 21 - 10; left on x0, centred on 3 L = 1752, right on x1.
    const Attendu attendus[] = {{u"____  Physique", 701, Rouge},
                                {u"____  Emotionnelle", 1752 - 162 / 2, Bleu},
                                {u"____  Intellectuelle", 2804 - 180, Vert}};
    for (const auto& a : attendus) {
        const auto op = texte(i.canvas, QString::fromUtf16(a.texte));
        ASSERT_TRUE(op.has_value()) << QString::fromUtf16(a.texte).toStdString();
        // The middle legend is centred on 3 × 584 = 1752, not on xc = 1754, because L has already
        // lost its remainder. With 18 characters of 9 pixels it starts at 1752 - 81 = 1671.
        EXPECT_EQ(op->valeurs, (QList<int>{a.x, 579}));
        // The underscores at the start of the text print as a short stroke in the curve's colour,
        // so a wrong colour here would make the legend misleading.
        EXPECT_EQ(op->police.couleur, a.couleur);
        EXPECT_EQ(op->police.taille, 12);
    }
}

TEST(PageCourbes, AxisAndTicks)
{
    const Imprimante i = imprimeCourbes(fevrier2001());
    const auto noires = lignes(i.canvas, Noir);
    // One axis and 32 ticks, although February has only 28 days: the ticks follow the positions,
    // not the month.
    ASSERT_EQ(noires.size(), 1 + 32);
    EXPECT_EQ(noires[0], (QList<int>{701, 1240, 2804, 1240}));
    // "W" is 17 high at 10 points: t = 3, doubled under days 10, 20 and 30.
    struct Graduation
    {
        int j;
        int x;
        int demiHauteur;
    };
    // Tick j stands for day j + 1 at x = 701 + 67 j, so day 10 is j = 9 at 1304. Day 30 has its
    // long tick even in a month of 28 days, and the last tick, at 2778, stops before the end of
    // the axis.
    const Graduation attendues[] = {{0, 701, 3},   {8, 1237, 3},  {9, 1304, 6}, {19, 1974, 6},
                                    {29, 2644, 6}, {30, 2711, 3}, {31, 2778, 3}};
    for (const auto& g : attendues)
        EXPECT_EQ(noires[g.j + 1], (QList<int>{g.x, 1240 - g.demiHauteur, g.x, 1240 + g.demiHauteur}))
            << "tick " << g.j;
    int longues = 0;
    // Index 0 is the axis. A long tick measures 2 × 6 = 12, and counting all of them shows that no
    // tick absent from the table is long.
    for (qsizetype k = 1; k < noires.size(); ++k)
        longues += noires[k][3] - noires[k][1] == 12 ? 1 : 0;
    EXPECT_EQ(longues, 3);
}

TEST(PageCourbes, DayNumbersOfFebruary2001)
{
    const Imprimante i = imprimeCourbes(fevrier2001());
    // Texts: title, footer, three legends, then the day numbers.
    const auto nombres = i.canvas.operationsDe(Genre::Texte).mid(5);
    // The numbers do stop at dernier_jour, unlike the ticks and the curves.
    ASSERT_EQ(nombres.size(), 28);
    struct Numero
    {
        int jour;
        int x; // x0 + (d - 1) × 67 - its width div 2, 8 pixels a digit
    };
    // Both sides of the change in width are covered: day 9 is 8 wide and starts at 1237 - 4 =
    // 1233, day 10 is 16 wide and starts at 1304 - 8 = 1296.
    const Numero attendus[] = {{1, 697}, {9, 1233}, {10, 1296}, {28, 2502}};
    for (const auto& n : attendus) {
        const auto& op = nombres[n.jour - 1];
        EXPECT_EQ(op.texte, QString::number(n.jour));
        EXPECT_EQ(op.valeurs, (QList<int>{n.x, 1248})) << "day " << n.jour; // yc + 17 div 2
        EXPECT_EQ(op.police.taille, 10);
        EXPECT_EQ(op.police.couleur, Noir);
    }
}

TEST(PageCourbes, CurvesRunOver32PositionsWhateverTheMonth)
{
    const Imprimante i = imprimeCourbes(fevrier2001());
    for (const QColor& couleur : {Rouge, Bleu, Vert}) {
        const auto p = points(i.canvas, couleur);
        ASSERT_EQ(p.size(), 32);
        for (int k = 0; k < 32; ++k)
            EXPECT_EQ(p[k].x(), 701 + 67 * k);
        // Born on the first of the month: on the axis at x0, then rising.
        EXPECT_EQ(p[0], QPoint(701, 1240));
        // Pixel rows are counted downwards, so a rising curve has a smaller y.
        EXPECT_LT(p[1].y(), 1240);
    }
    for (const auto& op : i.canvas.operationsDe(Genre::Ligne)) {
        if (op.stylo.couleur != Noir) {
            // Curves change the pen's colour but must keep the width of 2 given by prepare.
            EXPECT_EQ(op.stylo.largeur, 2);
        }
    }
}

TEST(PageCourbes, CurvePointsRoundToTheNearestPixel)
{
    // Paul, born 9466 days before 1 January 2006; A = 496.
    const Imprimante i = imprimeCourbes(paul());
    struct Point
    {
        QColor couleur;
        int i;
        int y;
    };
    // A point lies at y = 1240 - A × sin(2π × days / period), rounded. For the first red one, 9466
    // mod 23 = 13 and the sine is -0.398, which gives -197.61 and so 1240 + 198; dropping the
    // decimals would give 197. Position 31 is day 9497, whose remainder is 21, hence -257.71.
    const Point attendus[] = {
        {Rouge, 0, 1240 + 198},  // sin × A = -197.61
        {Rouge, 1, 1240 + 313},  // -313.02
        {Rouge, 31, 1240 + 258}, // -257.71
        {Bleu, 0, 1240 - 215},   // 215.21
        {Bleu, 31, 1240 - 447},  // 446.88
        {Vert, 0, 1240 + 404},   // -404.03
        {Vert, 31, 1240 + 482},  // -482.02
    };
    for (const auto& a : attendus) {
        const auto p = points(i.canvas, a.couleur);
        ASSERT_EQ(p.size(), 32);
        EXPECT_EQ(p[a.i], QPoint(701 + 67 * a.i, a.y)) << a.couleur.name().toStdString() << " " << a.i;
    }
}

TEST(PageCourbes, CurvesStayInsideTheFrame)
{
    const Imprimante i = imprimeCourbes(paul());
    // With A = 496 the extremes are 744 and 1736, 134 pixels away from the frame at either end.
    for (const QColor& couleur : {Rouge, Bleu, Vert})
        for (const QPoint& p : points(i.canvas, couleur)) {
            EXPECT_GT(p.y(), 610);
            EXPECT_LT(p.y(), 1870);
        }
}

TEST(PageCourbes, PositionCountFollowsTheSpan)
{
    struct Cas
    {
        int largeur;
        int positions; // etendue div pas + 1
    };
    // The step is the span div 31, whose remainder is at most 30. From 961 = 31 × 31 on, the step
    // is at least 31 and the remainder cannot hold another one. At 960 the step is 30 and the
    // remainder 30, so one more position fits: 960 div 30 + 1 = 33.
    const Cas cas[] = {
        {3508, 32}, // span 2103, step 67
        {1605, 32}, // span 963, step 31
        {1600, 33}, // span 960, step 30: below 961 the walk gains a position
        {500, 34},  // span 300, step 9
    };
    for (const auto& c : cas) {
        const Imprimante i = imprimeCourbes(paul(), c.largeur);
        EXPECT_EQ(points(i.canvas, Rouge).size(), c.positions) << c.largeur;
        // Ticks and curve points walk the same positions, so their counts move together; the 1 is
        // the axis.
        EXPECT_EQ(lignes(i.canvas, Noir).size(), 1 + c.positions) << c.largeur;
    }
}

TEST(PageCourbes, PageTooNarrowForADayStopsAfterTheAxis)
{
    // x0 = 10, span 30: no step; the walk would never end.
    const Imprimante i = imprimeCourbes(paul(), 50, 40);
    const auto l = i.canvas.operationsDe(Genre::Ligne);
    // 30 div 31 is 0, and the ticks, day numbers and curves all advance by that step. They are
    // left out, while the title, frame, footer, legends and axis do not need it and are still
    // drawn.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].valeurs, (QList<int>{10, 20, 40, 20}));
    EXPECT_EQ(i.canvas.operationsDe(Genre::Texte).size(), 5); // title, footer, legends
}

TEST(PageCourbes, RefusedFooterSizeFallsBackOnTheSavedSize)
{
    // The canvas was at 9 points before the printout; this printer refuses 8.
    Imprimante i;
    // Changed before prepare, so that 9 is the size SauveEtat records and the footer falls back
    // on.
    i.canvas.Font.taille = 9;
    i.accepte = [](const Police& p) { return p.taille != 8 && PoliceAcceptee(p); };
    i.prepare();
    PageCourbes(i.canvas, MesureCourbes(i.canvas, LargeurPaysage, HauteurPaysage), paul(), i.sauve,
                i.accepte);
    const auto pied = texte(i.canvas, Pied);
    ASSERT_TRUE(pied.has_value());
    EXPECT_EQ(pied->police.taille, 9);
    EXPECT_EQ(pied->valeurs, (QList<int>{2804 - 44 * 7, 1870 + 15 / 2})); // 7 wide, 15 high at 9 points
    // Everything else keeps its size.
    EXPECT_EQ(texte(i.canvas, QStringLiteral("____  Physique"))->police.taille, 12);
    // Legends and day numbers are drawn after the footer, so its fallback size must not carry over
    // to them.
    EXPECT_EQ(texte(i.canvas, QStringLiteral("28"))->police.taille, 10);
}

constexpr int LargeurPortrait = 2480;
constexpr int HauteurPortrait = 3508;

// The values have six or seven characters, so right alignment on 1200 gives two different starts,
// 1146 and 1137, and a column aligned on the left would be noticed.
TextesPageAffinites resultats()
{
    TextesPageAffinites t;
    t.Phy = QStringLiteral("21,74 %");
    t.emo = QStringLiteral("0,00 %");
    t.intel = QStringLiteral("15,15 %");
    t.moy = QStringLiteral("12,30 %");
    t.prenom1 = QStringLiteral("Paul : 01/02/1980");
    t.prenom2 = QStringLiteral("Julie : 15/02/1980");
    t.phy_emo = QStringLiteral("10,87 %");
    t.Phy_intel = QStringLiteral("18,45 %");
    t.Emo_intel = QStringLiteral("7,58 %");
    return t;
}

Imprimante imprimeAffinites(const TextesPageAffinites& textes, AccepteurPolice accepte = PoliceAcceptee,
                            StylePolice styleAvant = {})
{
    Imprimante i;
    // The style is put on the canvas before prepare, which makes it the saved style that a refused
    // one falls back on.
    i.canvas.Font.gras = styleAvant.gras;
    i.canvas.Font.italique = styleAvant.italique;
    i.canvas.Font.souligne = styleAvant.souligne;
    i.accepte = std::move(accepte);
    i.prepare();
    // This geometry depends on the page size alone and, unlike that of the chart, needs no canvas
    // or font to be measured.
    PageAffinites(i.canvas, MesureAffinites(LargeurPortrait, HauteurPortrait), textes, i.sauve, i.accepte);
    return i;
}

TEST(PageAffinites, GeometryOfAPortraitPage)
{
    // a and b are quarters of the page, 2480 div 4 and 3508 div 4. c is half of b and e a quarter
    // of c, both rounded down: 877 gives 438, then 109.
    const GeometrieAffinites g = MesureAffinites(LargeurPortrait, HauteurPortrait);
    EXPECT_EQ(g.a, 620);
    EXPECT_EQ(g.b, 877);
    EXPECT_EQ(g.c, 438);
    EXPECT_EQ(g.e, 109);
}

// With th = 21 and h = 10: Y0 = 1315, Y1 = 1315 + 327 + 10 = 1652, the
// boxes end at 2b + c = 2192.
TEST(PageAffinites, TitleAndBoxes)
{
    const Imprimante i = imprimeAffinites(resultats());
    const auto boites = i.canvas.operationsDe(Genre::RoundRect);
    ASSERT_EQ(boites.size(), 4);
    // Across the page, the left box goes from h = 10 to 2a = 1240 and the right ones from 2a + h =
    // 1250 to the page width less h, 2470. The same 10 pixels separate the two columns and the two
    // boxes on the right.
    const QList<int> attendues[] = {
        {1141, 867, 1349, 898, 30, 30},   // title: 22 characters, 198 wide, centred on 1240
        {10, 1315, 1240, 2192, 50, 50},   // basic affinities
        {1250, 1315, 2470, 1642, 50, 50}, // names, 3 e high
        {1250, 1652, 2470, 2192, 50, 50}, // coupled affinities
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(boites[k].valeurs, attendues[k]) << "box " << k;
        EXPECT_EQ(boites[k].stylo.couleur, Noir);
        EXPECT_EQ(boites[k].stylo.largeur, 2);
    }
    // Each box comes before what lies inside it.
    EXPECT_EQ(i.canvas.operations[0].genre, Genre::RoundRect);
    EXPECT_EQ(i.canvas.operations[1].texte, QStringLiteral("Biorythmes - Affinités"));
    EXPECT_EQ(i.canvas.operations[1].valeurs, (QList<int>{1146, 872}));
    for (int k = 2; k < 5; ++k)
        EXPECT_EQ(i.canvas.operations[k].genre, Genre::RoundRect);
}

TEST(PageAffinites, HeadingsRowsNamesAndFooter)
{
    const Imprimante i = imprimeAffinites(resultats());
    // Rows are two text lines apart, 42 pixels. The basic values start 84 below Y0 at 1399, the
    // names 42 below it at 1357, and the coupled values 63 below Y1 at 1715. Each heading sits h =
    // 10 inside its box.
    struct Attendu
    {
        const char16_t* texte;
        int x;
        int y;
        QColor couleur;
        bool gras;
        int taille;
    };
    // Basic rows between 4h = 40 and 2a - 4h = 1200, coupled ones between
    // 2a + 4h = 1280 and W - 4h = 2440; values 9 pixels a character, 10 in bold.
    const Attendu attendus[] = {
        {u"Biorythmes - Affinités", 1146, 872, Noir, false, 12},
        {u"Affinités de base :", 20, 1325, Noir, false, 12},
        {u"Prénoms :", 1260, 1325, Noir, false, 12},
        {u"Affinités couplées :", 1260, 1662, Noir, false, 12},
        {u"Physique :", 40, 1399, Rouge, false, 12},
        {u"21,74 %", 1200 - 63, 1399, Rouge, false, 12},
        {u"Emotionnelle :", 40, 1441, Bleu, false, 12},
        {u"0,00 %", 1200 - 54, 1441, Bleu, false, 12},
        {u"Intellectuelle :", 40, 1483, Vert, false, 12},
        {u"15,15 %", 1200 - 63, 1483, Vert, false, 12},
        {u"Moyenne :", 40, 1567, Noir, true, 12},
        {u"12,30 %", 1200 - 70, 1567, Noir, true, 12},
        {u"Paul : 01/02/1980", 1280, 1357, Noir, false, 12},
        {u"Julie : 15/02/1980", 1280, 1399, Noir, false, 12},
        {u"Physique + Emotionnelle :", 1280, 1715, Pourpre, false, 12},
        {u"10,87 %", 2440 - 63, 1715, Pourpre, false, 12},
        {u"Physique + Intellectuelle :", 1280, 1757, Pourpre, false, 12},
        {u"18,45 %", 2440 - 63, 1757, Pourpre, false, 12},
        {u"Emotionnelle + Intellectuelle :", 1280, 1799, Pourpre, false, 12},
        {u"7,58 %", 2440 - 54, 1799, Pourpre, false, 12},
        {u"Cyclorelle - Vos biorythmes, jour après jour", 2470 - 264, 2192 + 6, Noir, false, 8},
    };
    const auto textes = i.canvas.operationsDe(Genre::Texte);
    // The exact count shows that nothing else is written, and it keeps the index below within the
    // table. The table is in drawing order, so a text drawn earlier or later fails too.
    ASSERT_EQ(textes.size(), std::size(attendus));
    for (qsizetype k = 0; k < textes.size(); ++k) {
        const auto& a = attendus[k];
        const auto& op = textes[k];
        EXPECT_EQ(op.texte, QString::fromUtf16(a.texte)) << k;
        EXPECT_EQ(op.valeurs, (QList<int>{a.x, a.y})) << op.texte.toStdString();
        EXPECT_EQ(op.police.couleur, a.couleur) << op.texte.toStdString();
        // Only the two texts of the average are bold. The names and coupled values come after
        // them, so bold has to be switched off again.
        EXPECT_EQ(op.police.gras, a.gras) << op.texte.toStdString();
        EXPECT_EQ(op.police.taille, a.taille) << op.texte.toStdString();
        EXPECT_EQ(op.police.nom, QStringLiteral("Arial"));
    }
}

TEST(PageAffinites, LineBetweenTheValuesAndTheAverage)
{
    const Imprimante i = imprimeAffinites(resultats());
    const auto l = i.canvas.operationsDe(Genre::Ligne);
    ASSERT_EQ(l.size(), 1);
    // The line takes the row left free between the values: 1525 is 42 below the last one at 1483
    // and 42 above the average at 1567.
    EXPECT_EQ(l[0].valeurs, (QList<int>{40, 1525, 1200, 1525}));
    EXPECT_EQ(l[0].stylo.couleur, Noir);
}

TEST(PageAffinites, LongValueGrowsToTheLeft)
{
    TextesPageAffinites t = resultats();
    t.Phy = QStringLiteral("123456789012,34 %");
    t.Emo_intel = QStringLiteral("123456789012,34 %");
    const Imprimante i = imprimeAffinites(t);
    // Both columns hold the same text, so all matches are collected here; texte would give the
    // first alone.
    QList<int> gauches;
    for (const auto& op : i.canvas.operationsDe(Genre::Texte))
        if (op.texte == t.Phy)
            gauches.append(op.valeurs[0]);
    // The right edges stay at 1200 and 2440. Seventeen characters take 153 pixels, so the texts
    // start at 1047 and 2287.
    EXPECT_EQ(gauches, (QList<int>{1200 - 17 * 9, 2440 - 17 * 9}));
}

TEST(PageAffinites, RefusedBoldKeepsTheSavedStyle)
{
    // Italic before the printout, and a printer without bold.
    const Imprimante i = imprimeAffinites(
        resultats(), [](const Police& p) { return !p.gras && PoliceAcceptee(p); },
        StylePolice{false, true, false});
    for (const auto& op : i.canvas.operationsDe(Genre::Texte)) {
        EXPECT_FALSE(op.police.gras) << op.texte.toStdString();
        // Italic on every text shows that a refused bold leads back to the style in use before the
        // printout, not to a plain one.
        EXPECT_TRUE(op.police.italique) << op.texte.toStdString();
    }
    // The average is then as wide as the other values: 9 a character.
    EXPECT_EQ(texte(i.canvas, QStringLiteral("12,30 %"))->valeurs, (QList<int>{1200 - 63, 1567}));
}

TEST(EtatImprimante, RestoreBringsBackEveryKeptValue)
{
    CanvasEnregistreur canvas;
    canvas.Pen = Stylo{QColor(10, 20, 30), 3};
    canvas.Brush = Pinceau{QColor(40, 50, 60)};
    canvas.Font = Police{QStringLiteral("Courier"), 14, false, true, true, QColor(70, 80, 90)};
    const Stylo stylo = canvas.Pen;
    const Police police = canvas.Font;

    for (const bool avecPinceau : {true, false}) {
        const EtatImprimante etat = SauveEtat(canvas, avecPinceau);
        // Pen, brush and font all get values unlike the first ones, field by field, so that a
        // field left out of the restoring would show.
        canvas.Pen = Stylo{Qt::black, 5};
        canvas.Brush = Pinceau{QColor(184, 134, 11)};
        canvas.Font = Police{QStringLiteral("Arial"), 16, true, false, false, QColor(199, 21, 133)};
        RestaureEtat(canvas, etat);
        EXPECT_EQ(canvas.Pen.largeur, stylo.largeur);
        EXPECT_EQ(canvas.Pen.couleur, stylo.couleur);
        EXPECT_EQ(canvas.Font, police);
        // The brush comes back only when it was kept.
        EXPECT_EQ(canvas.Brush.couleur, avecPinceau ? QColor(40, 50, 60) : QColor(184, 134, 11));
        // A state saved without the brush does not bring it back, so it is reset by hand and no
        // round depends on the one before.
        canvas.Brush = Pinceau{QColor(40, 50, 60)};
    }
}

TEST(EtatImprimante, PrintoutsLeaveTheCanvasAsTheyFoundIt)
{
    Imprimante i;
    i.canvas.Pen = Stylo{QColor(1, 2, 3), 1};
    i.canvas.Font = Police{QStringLiteral("Courier"), 9, true, false, true, QColor(4, 5, 6)};
    const Stylo stylo = i.canvas.Pen;
    const Police police = i.canvas.Font;
    i.prepare();
    // Both pages share one canvas and one saved state, with no restoring in between. The single
    // RestaureEtat afterwards must undo what the two of them changed.
    PageCourbes(i.canvas, MesureCourbes(i.canvas, LargeurPaysage, HauteurPaysage), paul(), i.sauve);
    PageAffinites(i.canvas, MesureAffinites(LargeurPortrait, HauteurPortrait), resultats(), i.sauve);
    RestaureEtat(i.canvas, i.sauve);
    EXPECT_EQ(i.canvas.Pen.largeur, stylo.largeur);
    EXPECT_EQ(i.canvas.Pen.couleur, stylo.couleur);
    EXPECT_EQ(i.canvas.Font, police);
}

TEST(ChangeTaille, RefusedSizeGivesWayToTheSavedOne)
{
    EtatImprimante sauve;
    sauve.taillePolice = 9;
    const AccepteurPolice sansHuit = [](const Police& p) { return p.taille != 8 && PoliceAcceptee(p); };
    struct Cas
    {
        int taille;
        AccepteurPolice accepte;
        int attendue;
    };
    // Sizes 0 and -4 end on the saved 9 even with the ordinary PoliceAcceptee, while sansHuit
    // turns down 8 but lets 10 through.
    const Cas cas[] = {
        {12, PoliceAcceptee, 12}, {16, PoliceAcceptee, 16}, {0, PoliceAcceptee, 9},
        {-4, PoliceAcceptee, 9},  {8, sansHuit, 9},         {10, sansHuit, 10},
    };
    for (const auto& c : cas) {
        CanvasEnregistreur canvas;
        // The canvas starts at 12 and the saved size is 9, so a refused size that merely left the
        // font alone would give 12 and fail.
        canvas.Font.taille = 12;
        ChangeTaille(canvas, c.taille, sauve, c.accepte);
        EXPECT_EQ(canvas.Font.taille, c.attendue) << c.taille;
        EXPECT_EQ(canvas.Font.nom, QStringLiteral("MS Sans Serif")); // nothing else moves
    }
}

TEST(PoliceDeBase, ArialTwelveOrTheSavedValues)
{
    struct Cas
    {
        AccepteurPolice accepte;
        QString nom;
        int taille;
    };
    // Name and size fall back separately: a printer without Arial still gets 12 points, and one
    // that refuses 12 still gets Arial, at the 8 points the new canvas had when it was saved.
    const Cas cas[] = {
        {PoliceAcceptee, QStringLiteral("Arial"), 12},
        {[](const Police& p) { return p.nom != QStringLiteral("Arial"); }, QStringLiteral("MS Sans Serif"),
         12},
        {[](const Police& p) { return p.taille != 12; }, QStringLiteral("Arial"), 8},
    };
    for (const auto& c : cas) {
        CanvasEnregistreur canvas;
        const EtatImprimante sauve = SauveEtat(canvas, false);
        PoliceDeBase(canvas, sauve, c.accepte);
        EXPECT_EQ(canvas.Font.nom, c.nom);
        EXPECT_EQ(canvas.Font.taille, c.taille);
    }
}

TEST(PiedDePage, NamesTheProgramBeforeTheCreditText)
{
    EXPECT_EQ(PiedDePage(), Pied);
    // The footer is placed from one text width and one line height, so a line break in the credit
    // text would upset both.
    EXPECT_FALSE(TexteCredit().contains(QLatin1Char('\n')));
    EXPECT_FALSE(TexteCredit().contains(QLatin1Char('\r')));
}

} // namespace
} // namespace cyc
