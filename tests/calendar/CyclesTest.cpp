/*
 * Checks the day-of-life arithmetic of the three cycles against tables of literal expected values.
 * Day numbers go through EtatDuCycle to give a state per cycle, and IndiceFormeDuJour condenses
 * the same day into one index from 1 to 10. IndiceForme is tested apart, on states given directly,
 * so a wrong index can be traced either to the states or to their combination. The tests share
 * only the three state aliases and can run in any order.
 */
#include "calendrier/Cycles.h"

#include <gtest/gtest.h>

#include <array>

namespace cyc {
namespace {

constexpr auto C = EtatCourbe::Critique;
constexpr auto B = EtatCourbe::Basse;
constexpr auto H = EtatCourbe::Haute;

TEST(Cycles, StatesAndIndexOfDaysOfLife)
{
    // Day 28 shows the path: 28 mod 23 is 5, high; 28 mod 28 is 0, critical; 28 mod 33 is 28, low;
    // one of each gives index 5. Day 21252 is 23 x 28 x 33, where all three cycles return to their
    // start together, so it and the next day must repeat days 0 and 1.
    const struct
    {
        int64_t n;
        EtatCourbe physique, emotionnel, intellectuel;
        int32_t indice;
    } cas[] = {
        {0, C, C, C, 1},  {1, H, H, H, 10}, {11, C, H, H, 6},    {12, C, H, H, 6},
        {13, B, H, H, 9}, {14, B, C, H, 5}, {16, B, B, C, 4},    {18, B, B, B, 7},
        {23, C, B, B, 4}, {28, H, C, B, 5}, {21252, C, C, C, 1}, {21253, H, H, H, 10},
    };
    for (const auto& c : cas) {
        // The expectations below do not print the day themselves; the trace names the failing row.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(EtatDuCycle(Cycle::Physique, c.n), c.physique);
        EXPECT_EQ(EtatDuCycle(Cycle::Emotionnel, c.n), c.emotionnel);
        EXPECT_EQ(EtatDuCycle(Cycle::Intellectuel, c.n), c.intellectuel);
        EXPECT_EQ(IndiceFormeDuJour(c.n), c.indice);
    }
}

// The edges of the high, critical and low stretches of each period.
TEST(Cycles, StateBoundariesWithinEachPeriod)
{
    // An odd period has its midpoint between two days, and both are critical: 23 / 2 is 11.5,
    // hence days 11 and 12. The even period of 28 crosses on day 14 alone.
    const struct
    {
        Cycle cycle;
        int64_t n;
        EtatCourbe etat;
    } cas[] = {
        {Cycle::Physique, 10, H},     {Cycle::Physique, 11, C},     {Cycle::Physique, 12, C},
        {Cycle::Physique, 13, B},     {Cycle::Physique, 22, B},     {Cycle::Physique, 23, C},
        {Cycle::Emotionnel, 13, H},   {Cycle::Emotionnel, 14, C},   {Cycle::Emotionnel, 15, B},
        {Cycle::Emotionnel, 27, B},   {Cycle::Emotionnel, 28, C},   {Cycle::Emotionnel, 29, H},
        {Cycle::Intellectuel, 15, H}, {Cycle::Intellectuel, 16, C}, {Cycle::Intellectuel, 17, C},
        {Cycle::Intellectuel, 18, B}, {Cycle::Intellectuel, 32, B}, {Cycle::Intellectuel, 33, C},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EtatDuCycle(c.cycle, c.n), c.etat) << "period " << Periode(c.cycle) << ", day " << c.n;
}

// Each of the ten sums, and every order of the same three states gives the
// same index: only how many cycles are in each state counts.
TEST(Cycles, FormIndexOfEveryCombination)
{
    const struct
    {
        std::array<EtatCourbe, 3> etats;
        int32_t indice;
    } cas[] = {
        {{C, C, C}, 1}, {{C, C, B}, 2}, {{C, C, H}, 3}, {{C, B, B}, 4}, {{C, B, H}, 5},
        {{C, H, H}, 6}, {{B, B, B}, 7}, {{B, B, H}, 8}, {{B, H, H}, 9}, {{H, H, H}, 10},
    };
    for (const auto& c : cas) {
        const auto& e = c.etats;
        // All six permutations of the row; when states repeat, some coincide and are simply
        // checked again.
        const std::array<std::array<EtatCourbe, 3>, 6> ordres{{{e[0], e[1], e[2]},
                                                               {e[0], e[2], e[1]},
                                                               {e[1], e[0], e[2]},
                                                               {e[1], e[2], e[0]},
                                                               {e[2], e[0], e[1]},
                                                               {e[2], e[1], e[0]}}};
        for (const auto& o : ordres)
            EXPECT_EQ(IndiceForme(o[0], o[1], o[2]), c.indice)
                << static_cast<int>(o[0]) << ' ' << static_cast<int>(o[1]) << ' ' << static_cast<int>(o[2]);
    }
}

TEST(Cycles, StateTexts)
{
    const struct
    {
        Cycle cycle;
        EtatCourbe etat;
        // A string_view makes the comparison one of characters, not of pointers.
        std::string_view texte;
    } cas[] = {
        {Cycle::Physique, C, "Courbe physique : jour critique."},
        {Cycle::Physique, H, "Courbe physique : position haute."},
        {Cycle::Physique, B, "Courbe physique : position basse."},
        {Cycle::Emotionnel, C, "Courbe émotionnelle : jour critique."},
        {Cycle::Emotionnel, H, "Courbe émotionnelle : position haute."},
        {Cycle::Emotionnel, B, "Courbe émotionnelle : position basse."},
        {Cycle::Intellectuel, C, "Courbe intellectuelle : jour critique."},
        {Cycle::Intellectuel, H, "Courbe intellectuelle : position haute."},
        {Cycle::Intellectuel, B, "Courbe intellectuelle : position basse."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteEtat(c.cycle, c.etat), c.texte);
}

} // namespace
} // namespace cyc
