// The chart's day strips: which day a click picks, the middle of a day for
// the keyboard, and the marker around a day. The margin is the chart's own:
// with the recording canvas a tool bar of 31 pixels gives M = 34, and a client
// width of 600 gives a day step of 18, as in the chart's tests.
#include <gtest/gtest.h>

#include "noyau/dessin/BandesJours.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"

#include <optional>

namespace cyc {
namespace {

// With the margin of 34, the day step is (600 - 34) / 31 = 18 in whole pixels; the 8 pixels left
// over belong to no day.
constexpr int LargeurBarre = 31;
constexpr int Largeur = 600;

// Asks the chart's own function for the margin, so that the tests follow the drawing.
int marge()
{
    CanvasEnregistreur canvas;
    return MargeGauche(canvas, LargeurBarre);
}

struct CasClic
{
    const char* quoi;
    int decalage; // X - M
    int largeur;
    int32_t dernier_jour;
    // Empty when the click falls left of the first tick; otherwise the step, even where no day is
    // picked.
    std::optional<int> PasJour;
    // Day index from zero: 0 is day 1.
    std::optional<int32_t> k;
};

TEST(BandesJours, ClickPicksTheDayWhoseStripHoldsIt)
{
    const int M = marge();
    // The narrow widths in the table are written as 34 plus a few pixels and mean nothing with
    // another margin.
    ASSERT_EQ(M, 34);
    // The step divides by 31 whatever the month's length, so a short month leaves strips that pick
    // no day. With 30 pixels the step is 0 and with width 0 it is -34 / 31 = -1; neither picks a
    // day.
    const CasClic cas[] = {
        {"on the tick of day 1", 0, Largeur, 31, 18, 0},
        {"one pixel left of it", -1, Largeur, 31, std::nullopt, std::nullopt},
        {"last pixel of day 1's strip", 17, Largeur, 31, 18, 0},
        {"left half of day 2's number", 18 - 1, Largeur, 31, 18, 0},
        {"on the tick of day 2", 18, Largeur, 31, 18, 1},
        {"day 30 of a 30-day month", 29 * 18, Largeur, 30, 18, 29},
        {"day 31's strip of a 30-day month", 30 * 18, Largeur, 30, 18, std::nullopt},
        {"day 31 of a 31-day month", 30 * 18 + 17, Largeur, 31, 18, 30},
        {"past the last tick", 31 * 18, Largeur, 31, 18, std::nullopt},
        {"day 29 of a common February", 28 * 18, Largeur, 28, 18, std::nullopt},
        {"day 29 of a leap February", 28 * 18, Largeur, 29, 18, 28},
        {"drawing 30 pixels wide", 0, 34 + 30, 31, 0, std::nullopt},
        {"drawing 31 pixels wide", 30, 34 + 31, 31, 1, 30},
        {"window narrower than the margin", 0, 0, 31, -1, std::nullopt},
    };
    for (const CasClic& c : cas) {
        const JourClique jour = JourSousClic(M + c.decalage, M, c.largeur, c.dernier_jour);
        EXPECT_EQ(jour.PasJour, c.PasJour) << c.quoi;
        EXPECT_EQ(jour.k, c.k) << c.quoi;
    }
}

TEST(BandesJours, MiddleOfADayIsClickedBackToThatDay)
{
    const int M = marge();
    struct Cas
    {
        int largeur;
        int32_t k;
        std::optional<int> X;
    };
    // The middle is the tick plus half the step, rounded down: 9 for a step of 18, 0 for a step of
    // 1, hence M + 5 for index 5.
    const Cas cas[] = {
        {Largeur, 0, M + 9},         {Largeur, 1, M + 18 + 9},    {Largeur, 30, M + 30 * 18 + 9},
        {Largeur, 31, std::nullopt}, {Largeur, -1, std::nullopt}, {34 + 31, 5, M + 5},
        {34 + 30, 0, std::nullopt}};
    for (const Cas& c : cas) {
        const std::optional<int> X = MilieuDuJour(c.k, M, c.largeur);
        EXPECT_EQ(X, c.X) << c.k << " in " << c.largeur;
        if (X) {
            EXPECT_EQ(JourSousClic(*X, M, c.largeur, 31).k, c.k);
        }
    }
}

TEST(BandesJours, DayMarkerFramesTheDaysStripAndKeepsThePen)
{
    const int M = marge();
    CanvasEnregistreur canvas;
    // A pen unlike the marker's, so that the last checks can tell whether it was put back.
    canvas.Pen = Stylo{Qt::red, 3};
    TraceMarqueJour(canvas, 2, M, Largeur, 300);
    const auto lignes = canvas.operationsDe(OperationDessin::Genre::Ligne);
    // The loop indexes the expected list by this count, so a different number must stop the test.
    ASSERT_EQ(lignes.size(), 4);
    // Index 2 is day 3: its strip runs from 34 + 36 = 70 to 87, and 88 is already day 4's tick.
    const int gauche = M + 2 * 18;
    const int droite = gauche + 17;
    // Start and end points of a closed frame, in drawing order. A height of 300 puts the bottom
    // edge on row 299.
    const QList<QList<int>> attendues{{gauche, 0, droite, 0},
                                      {droite, 0, droite, 299},
                                      {droite, 299, gauche, 299},
                                      {gauche, 299, gauche, 0}};
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].valeurs, attendues[i]);
        EXPECT_EQ(lignes[i].stylo.couleur, QColor(128, 128, 128));
    }
    EXPECT_EQ(canvas.Pen.couleur, QColor(Qt::red));
    EXPECT_EQ(canvas.Pen.largeur, 3);

    // No strips, no marker.
    CanvasEnregistreur etroit;
    TraceMarqueJour(etroit, 0, M, M + 30, 300);
    EXPECT_TRUE(etroit.operations.isEmpty());
}

} // namespace
} // namespace cyc
