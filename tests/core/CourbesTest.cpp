// The monthly chart, checked through the recording canvas: with its fixed
// metrics a tool bar of 31 pixels gives the left margin M = 34 of the worked
// example (31 + 7 div 2).
#include <gtest/gtest.h>

#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"

namespace cyc {
namespace {

using Genre = OperationDessin::Genre;

// Keeps the recorded operations and the values TraceCourbes hands back side by side, since some
// tests need both.
struct Trace
{
    CanvasEnregistreur canvas;
    SortieCourbes sortie;
};

// Draws one chart and returns what was recorded. The defaults are the worked example, 600 by 300;
// the tool bar stays at 31 in every call, so tests that go through here have M = 34.
Trace trace(const TCalculCourant& calcul, int largeur = 600, int hauteur = 300,
            Date aujourdhui = {1990, 1, 1})
{
    Trace t;
    TraceCourbes(t.canvas, EntreeCourbes{calcul, largeur, hauteur, 31, aujourdhui}, t.sortie);
    return t;
}

// The lines drawn with one pen colour, in order.
QList<QList<int>> lignes(const CanvasEnregistreur& canvas, const QColor& couleur)
{
    // Each element is one line as x1, y1, x2, y2, which is the layout points() relies on.
    QList<QList<int>> resultat;
    for (const auto& op : canvas.operationsDe(Genre::Ligne))
        if (op.stylo.couleur == couleur)
            resultat.append(op.valeurs);
    return resultat;
}

// Curve points: the first line's start, then every line's end.
QList<QPoint> points(const CanvasEnregistreur& canvas, const QColor& couleur)
{
    // Assumes that each line starts where the one before ended, so n lines give n + 1 points. No
    // line of that colour gives an empty list, and the early return keeps l[0] from being read.
    const auto l = lignes(canvas, couleur);
    QList<QPoint> p;
    if (l.isEmpty())
        return p;
    p.append(QPoint(l[0][0], l[0][1]));
    for (const auto& v : l)
        p.append(QPoint(v[2], v[3]));
    return p;
}

// Must equal the pen colours exactly, for they are the only means of telling the curves apart: red
// is physical, blue emotional, green intellectual.
const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);
const QColor Vert(0, 128, 0);

// With M = 34 there are 600 - 34 = 566 pixels left: 566 div 31 = 18 per day and 566 div 6 = 94 per
// sixth. No person is chosen, hence no title.
TEST(Courbes, WorkedExampleGeometry)
{
    const Trace t = trace(TCalculCourant{});
    EXPECT_EQ(t.sortie.MargeGauche, 34);
    EXPECT_EQ(t.sortie.PasJour, 18);
    EXPECT_EQ(t.sortie.SixiemeLargeur, 94);
    EXPECT_FALSE(t.sortie.titre.has_value());

    // Background first, over the whole client area.
    ASSERT_FALSE(t.canvas.operations.isEmpty());
    EXPECT_EQ(t.canvas.operations[0].genre, Genre::Remplissage);
    EXPECT_EQ(t.canvas.operations[0].valeurs, (QList<int>{0, 0, 600, 300}));
    EXPECT_EQ(t.canvas.operations[0].pinceau.couleur, QColor(Qt::white));

    const auto noires = lignes(t.canvas, Qt::black);
    // One tick more than the 31 days, so that the last day is closed on its right too.
    ASSERT_EQ(noires.size(), 1 + 32); // axis and 32 ticks
    EXPECT_EQ(noires[0], (QList<int>{34, 150, 600, 150}));
    for (int k = 0; k < 32; ++k) {
        const int x = 34 + 18 * k;
        // Every tenth tick is longer: k = 9 stands at x = 196, where day 10 is written, and runs
        // from 146 to 154 instead of 148 to 152.
        const int h = (k + 1) % 10 == 0 ? 4 : 2;
        EXPECT_EQ(noires[k + 1], (QList<int>{x, 150 - h, x, 150 + h})) << "tick " << k;
    }
}

// The legends are the first three texts drawn, and other tests skip them with mid(3); drawing them
// later would break those tests as well.
TEST(Courbes, WorkedExampleLegends)
{
    const Trace t = trace(TCalculCourant{});
    const auto textes = t.canvas.operationsDe(Genre::Texte);
    ASSERT_GE(textes.size(), 3);
    struct Attendu
    {
        const char16_t* texte;
        int x;
        QColor couleur;
    };
    // Centred on the first, third and fifth sixths, 94, 282 and 470, counted from the window's
    // edge and not from the margin. Widths are 6 pixels a character: "____  Physique" has 14, so
    // 84 wide and x = 52.
    const Attendu attendus[] = {{u"____  Physique", 94 - 84 / 2, Rouge},
                                {u"____  Emotionnelle", 282 - 108 / 2, Bleu},
                                {u"____  Intellectuelle", 470 - 120 / 2, Vert}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textes[i].texte, QString::fromUtf16(attendus[i].texte));
        EXPECT_EQ(textes[i].valeurs, (QList<int>{attendus[i].x, 10}));
        EXPECT_EQ(textes[i].police.couleur, attendus[i].couleur);
        EXPECT_FALSE(textes[i].police.gras);
    }
}

TEST(Courbes, WorkedExampleDayNumbers)
{
    const Trace t = trace(TCalculCourant{});
    const auto textes = t.canvas.operationsDe(Genre::Texte).mid(3);
    ASSERT_EQ(textes.size(), 31);
    for (int i = 0; i < 31; ++i) {
        const QString nombre = QString::number(i + 1);
        EXPECT_EQ(textes[i].texte, nombre);
        // Each number is centred under its tick, 8 pixels below the axis: "1" is 6 wide and starts
        // at 34 - 3 = 31, "10" is 12 wide and starts at 196 - 6 = 190.
        EXPECT_EQ(textes[i].valeurs,
                  (QList<int>{i * 18 + 34 - static_cast<int>(nombre.size()) * 6 / 2, 158}));
        EXPECT_EQ(textes[i].police.couleur, QColor(Qt::black));
        EXPECT_FALSE(textes[i].police.gras);
    }
}

// Without a person the three curves start at phase zero. y grows downwards, so a positive value is
// subtracted from 150: 24.28 gives 126. The emotional curve, of period 28, peaks a quarter of the
// way through, on day 7, at 150 - 90 = 60.
TEST(Courbes, WorkedExampleCurvePoints)
{
    const Trace t = trace(TCalculCourant{});
    const auto physique = points(t.canvas, Rouge);
    const auto emotion = points(t.canvas, Bleu);
    const auto intellect = points(t.canvas, Vert);
    for (const auto& courbe : {physique, emotion, intellect}) {
        // 32 steps of 18 end at 34 + 576 = 610, beyond the width of 600: the curve runs off the
        // window instead of stopping short of its edge.
        ASSERT_EQ(courbe.size(), 33); // x = 34, 52, ..., 610
        EXPECT_EQ(courbe.first(), QPoint(34, 150));
        EXPECT_EQ(courbe.last().x(), 610);
    }
    EXPECT_EQ(physique[1], QPoint(52, 126));   // sin(2π/23) × 90 = 24.28
    EXPECT_EQ(physique[22], QPoint(430, 174)); // -24.28 rounds to -24
    EXPECT_EQ(emotion[7], QPoint(160, 60));    // the top of the emotional curve
    EXPECT_EQ(emotion[21], QPoint(412, 240));  // and its bottom
    EXPECT_EQ(intellect[1], QPoint(52, 133));  // sin(2π/33) × 90 = 17.02
}

// After a number of days that is a multiple of 23, 28 and 33 at once, all three curves are back at
// phase zero, so they must match those drawn without a person.
TEST(Courbes, OffsetOfWholeCyclesStartsOnTheAxis)
{
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Paul");
    calcul.DateCalcul = Date{2004, 5, 1};
    // Born 21252 = 23 × 28 × 33 days before the first day of the month.
    calcul.DateIndividu = Date{1946, 2, 23};
    // Checks the dates before the drawing: with a difference off by one day, the curves would
    // differ for a reason that has nothing to do with them.
    ASSERT_EQ(Quantieme(calcul.DateCalcul) - Quantieme(calcul.DateIndividu), 21252);
    calcul.LeMois = QStringLiteral("de mai 2004");

    const Trace decale = trace(calcul);
    const Trace zero = trace(TCalculCourant{});
    for (const QColor& c : {Rouge, Bleu, Vert})
        EXPECT_EQ(points(decale.canvas, c), points(zero.canvas, c));
}

// The title is handed back in sortie, not drawn on the canvas. LeMois brings its own preposition,
// so the fixed text ends at "pour le mois".
TEST(Courbes, CaptionNamesPersonBirthDateAndMonth)
{
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Julie");
    calcul.DateIndividu = Date{1975, 11, 3};
    calcul.DateCalcul = Date{2004, 5, 1};
    calcul.LeMois = QStringLiteral("de mai 2004");
    const Trace t = trace(calcul);
    ASSERT_TRUE(t.sortie.titre.has_value());
    EXPECT_EQ(*t.sortie.titre,
              QStringLiteral("Biorythme de Julie né(e) le 03/11/1975 pour le mois de mai 2004"));
}

TEST(Courbes, TodayIsTheOnlyBoldFuchsiaNumber)
{
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Julie");
    calcul.DateIndividu = Date{1975, 11, 3};
    calcul.DateCalcul = Date{2004, 5, 1};
    calcul.LeMois = QStringLiteral("de mai 2004");

    const Trace t = trace(calcul, 600, 300, Date{2004, 5, 4});
    const auto nombres = t.canvas.operationsDe(Genre::Texte).mid(3);
    // Counted because the checks inside the branch would pass unnoticed if no number were bold.
    int marques = 0;
    for (const auto& op : nombres) {
        if (op.police.gras) {
            ++marques;
            EXPECT_EQ(op.texte, QStringLiteral("4"));
            EXPECT_EQ(op.police.couleur, QColor(255, 0, 255));
            // Day 4 has its tick at 3 × 18 + 34 = 88. A bold character is 7 wide instead of 6, and
            // 7 div 2 = 3 puts the text at 85.
            EXPECT_EQ(op.valeurs, (QList<int>{3 * 18 + 34 - 7 / 2, 158})); // bold width
        } else {
            EXPECT_EQ(op.police.couleur, QColor(Qt::black));
        }
    }
    EXPECT_EQ(marques, 1);

    // Today in another month, or no person chosen: no mark.
    for (const auto& autre :
         {trace(calcul, 600, 300, Date{2004, 6, 4}), trace(TCalculCourant{}, 600, 300, Date{1899, 12, 30})}) {
        // Looks at all the texts, legends included.
        for (const auto& op : autre.canvas.operationsDe(Genre::Texte))
            EXPECT_FALSE(op.police.gras) << op.texte.toStdString();
    }
}

// A short month loses day numbers only. The 33 black lines, axis and 32 ticks, and the 33 curve
// points stay, so the scale is the same from month to month.
TEST(Courbes, MonthLengthGivesTheDayNumbersButNotTheWidth)
{
    for (int jours : {28, 29, 30, 31}) {
        TCalculCourant calcul;
        calcul.dernier_jour = jours;
        const Trace t = trace(calcul);
        const auto nombres = t.canvas.operationsDe(Genre::Texte).mid(3);
        ASSERT_EQ(nombres.size(), jours);
        EXPECT_EQ(nombres.last().texte, QString::number(jours));
        EXPECT_EQ(lignes(t.canvas, Qt::black).size(), 33);
        EXPECT_EQ(points(t.canvas, Rouge).size(), 33);
    }
}

// Only upper bounds are asked for: at most 31 numbers, of at most two characters. With fewer than
// three texts, mid(3) would simply give an empty list.
TEST(Courbes, HandEditedMonthLengthStaysShort)
{
    for (int jours : {-5, 0, 1000000}) {
        TCalculCourant calcul;
        calcul.dernier_jour = jours;
        const Trace t = trace(calcul);
        const auto nombres = t.canvas.operationsDe(Genre::Texte).mid(3);
        EXPECT_LE(nombres.size(), 31);
        for (const auto& op : nombres)
            EXPECT_LE(op.texte.size(), 2);
    }
}

// 30 div 31 gives a step of 0, which would pile ticks, numbers and curves onto one x; they are
// left out, while the axis still runs to the window's edge.
TEST(Courbes, NarrowWindowDrawsOnlyLegendsAndAxis)
{
    const Trace t = trace(TCalculCourant{}, 64, 300); // W - M = 30
    EXPECT_EQ(t.sortie.PasJour, 0);
    EXPECT_EQ(t.canvas.operationsDe(Genre::Texte).size(), 3);
    const auto l = t.canvas.operationsDe(Genre::Ligne);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].valeurs, (QList<int>{34, 150, 64, 150}));
}

// The step is 18 for widths from 592 to 622. Within that range only the axis follows the width;
// ticks and curves stay where they are.
TEST(Courbes, WiderWindowWithSameStepKeepsTicksAndPoints)
{
    const Trace etroite = trace(TCalculCourant{}, 600, 300);
    const Trace large = trace(TCalculCourant{}, 605, 300); // (605 - 34) div 31 = 18 still
    EXPECT_EQ(large.sortie.PasJour, 18);
    EXPECT_EQ(points(large.canvas, Rouge), points(etroite.canvas, Rouge));
    const auto axe = lignes(large.canvas, Qt::black)[0];
    EXPECT_EQ(axe, (QList<int>{34, 150, 605, 150}));
}

// Texts drawn on one line (top y), left to right, as rectangles in the
// recording canvas's metrics.
QList<QRect> textes(const CanvasEnregistreur& canvas, int y)
{
    // The y must match exactly. Widths follow the font of each text, so a bold number gives a
    // wider rectangle than its neighbours.
    QList<QRect> r;
    for (const auto& op : canvas.operationsDe(Genre::Texte))
        if (op.valeurs[1] == y)
            r.append(
                QRect(op.valeurs[0], y,
                      static_cast<int>(op.texte.size()) * CanvasEnregistreur::largeurCaractere(op.police),
                      op.police.taille * 2 - 3));
    return r;
}

// Whether the chart of May 2004 reads at this size, today (in bold) being
// that day of the month: day numbers and legends apart by two pixels, legends
// clear of the tool bar and inside, numbers inside.
bool lisibleLe(int jour, int largeur, int hauteur, int barre)
{
    // May has 31 days, the fullest row of numbers. A person is set and the month matches today's,
    // without which no number would be bold.
    TCalculCourant calcul;
    calcul.Prenom = QStringLiteral("Paul");
    calcul.DateIndividu = Date{1990, 2, 1};
    calcul.DateCalcul = Date{2004, 5, 1};
    calcul.dernier_jour = 31;
    CanvasEnregistreur canvas;
    SortieCourbes sortie;
    TraceCourbes(canvas, EntreeCourbes{calcul, largeur, hauteur, barre, Date{2004, 5, jour}}, sortie);
    const QList<QRect> numeros = textes(canvas, hauteur / 2 + 8);
    const QList<QRect> legendes = textes(canvas, 10);
    // Too narrow a window draws no numbers at all; without this test the loops below would find
    // nothing wrong and last() would be called on an empty list.
    if (numeros.size() != 31 || legendes.size() != 3)
        return false;
    // QRect::right() is the last pixel inside, so + 1 gives the first one past the text and + 2
    // the gap.
    for (qsizetype i = 1; i < numeros.size(); ++i)
        if (numeros[i].left() < numeros[i - 1].right() + 1 + 2)
            return false;
    if (numeros.last().bottom() >= hauteur || legendes.first().left() < barre + 2 ||
        legendes.last().right() >= largeur)
        return false;
    for (qsizetype i = 1; i < legendes.size(); ++i)
        if (legendes[i].left() < legendes[i - 1].right() + 1 + 2)
            return false;
    return true;
}

// Whichever day today is.
bool lisible(int largeur, int hauteur, int barre)
{
    // The bold number is wider, so the answer depends on the day. With two-digit numbers centred c
    // apart by 14 pixels, plain ones end at c + 6 and the next starts at c + 8, which is enough; a
    // bold one ends at c + 7 and the gap falls to 1. A step of 15 is needed.
    for (int jour = 1; jour <= 31; ++jour)
        if (!lisibleLe(jour, largeur, hauteur, barre))
            return false;
    return true;
}

TEST(Courbes, MinimumSizeIsTheSmallestThatReads)
{
    // Two bar widths, since the left margin, and with it the width left for the days, depends on
    // the bar.
    for (const int barre : {31, 45}) {
        SCOPED_TRACE(barre);
        CanvasEnregistreur canvas;
        const QSize minimum = TailleMinimaleCourbes(canvas, barre, 100);
        EXPECT_TRUE(lisible(minimum.width(), minimum.height(), barre));
        EXPECT_TRUE(lisible(minimum.width() + 37, minimum.height() + 11, barre));
        // Only the width is tried one pixel short. The height can come from the tool bar instead
        // of the texts, as the check with 400 shows, and one pixel less need not make the chart
        // unreadable.
        EXPECT_FALSE(lisible(minimum.width() - 1, minimum.height(), barre));
        // The whole tool bar stays shown.
        EXPECT_EQ(TailleMinimaleCourbes(canvas, barre, 400).height(), 400);
    }
}

} // namespace
} // namespace cyc
