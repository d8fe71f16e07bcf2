// The year scoring. The diagram drawn from it is tested in DiagrammeAnneeTest.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "calendrier/Cycles.h"
#include "noyau/calculs/Annee.h"

namespace cyc {
namespace {

using Sommes = std::array<int32_t, NombreMois>;
using Niveaux = std::array<int32_t, NombreMois>;

constexpr ValeursAnnee Defaut = PoidsAnnee::ParDefaut;

ResultatAnnee calcule(Date naissance, int32_t annee, const ValeursAnnee& valeurs = Defaut)
{
    return CalculeAnnee(QStringLiteral("Paul"), naissance, Date{annee, 1, 1}, valeurs);
}

ValeursAnnee avecEchelle(int32_t echelle)
{
    ValeursAnnee v = Defaut;
    v[PoidsAnnee::IndiceEchelle] = echelle;
    return v;
}

struct ExempleAnnee
{
    Date naissance;
    int32_t annee;
    int32_t echelle;
    Sommes sommes;
    Niveaux niveaux;
};

void PrintTo(const ExempleAnnee& e, std::ostream* os)
{
    *os << "born " << e.naissance.jour << '/' << e.naissance.mois << '/' << e.naissance.annee << ", year "
        << e.annee << ", scale " << e.echelle;
}

class ExemplesAnnee : public ::testing::TestWithParam<ExempleAnnee>
{
};

TEST_P(ExemplesAnnee, SumsAndLevels)
{
    const ExempleAnnee& e = GetParam();
    const ResultatAnnee r = calcule(e.naissance, e.annee, avecEchelle(e.echelle));
    EXPECT_EQ(r.Echelle, e.echelle);
    EXPECT_EQ(r.SommesMois, e.sommes);
    EXPECT_EQ(r.MoisAnnee, e.niveaux);
}

INSTANTIATE_TEST_SUITE_P(Annee, ExemplesAnnee,
                         ::testing::Values(
                             // The two reference years with the default weights and scale.
                             ExempleAnnee{{2000, 1, 1},
                                          2001,
                                          7,
                                          {155, 148, 140, 144, 166, 123, 154, 168, 128, 146, 150, 126},
                                          {5, 7, 3, 4, 7, 1, 5, 7, 2, 4, 5, 1}},
                             ExempleAnnee{{1970, 6, 15},
                                          2001,
                                          7,
                                          {149, 124, 146, 156, 137, 146, 145, 164, 145, 151, 133, 146},
                                          {4, 1, 3, 7, 1, 4, 3, 7, 4, 4, 1, 3}},
                             // May (4440 / 31) lies exactly on the second boundary in exact
                             // arithmetic; stored as a float it falls just under the boundary that
                             // the stored lowest note and band width give, and stays in band 2
                             // (all in double it would reach band 3).
                             ExempleAnnee{{1960, 4, 22},
                                          2001,
                                          4,
                                          {137, 132, 139, 155, 148, 144, 169, 127, 142, 160, 131, 163},
                                          {1, 2, 2, 4, 2, 3, 4, 1, 2, 4, 1, 4}},
                             // August likewise on the first boundary: band 1 here, band 2 if the
                             // boundary were computed in single precision.
                             ExempleAnnee{{1965, 1, 15},
                                          2001,
                                          4,
                                          {172, 120, 161, 145, 147, 146, 160, 136, 146, 147, 120, 153},
                                          {4, 1, 4, 3, 2, 3, 4, 1, 3, 2, 1, 3}}));

TEST(Annee, CaptionNamesPersonAndYear)
{
    EXPECT_EQ(calcule({2000, 1, 1}, 2001).titre, QStringLiteral("Annorama de Paul pour l'année 2001"));
}

TEST(Annee, NoteIsTheSumBroughtToThirtyDays)
{
    // Rounded once to a float from the double quotient.
    const ResultatAnnee r = calcule({2000, 1, 1}, 2001);
    EXPECT_EQ(r.NoteMois[1], static_cast<float>(148.0 / 28.0 * 30.0));
    EXPECT_EQ(r.NoteMois[0], 150.0f);
}

TEST(Annee, LeapFebruaryIsScoredOverTwentyNineDays)
{
    for (const int32_t annee : {1900, 2000}) {
        const ResultatAnnee r = calcule({1950, 3, 10}, annee);
        const double jours = annee == 2000 ? 29.0 : 28.0;
        EXPECT_EQ(r.NoteMois[1], static_cast<float>(r.SommesMois[1] / jours * 30.0)) << annee;
    }
}

// The day-by-day rule, written plainly: every day of every month weighs the
// weight of its form index.
Sommes sommesJourParJour(Date naissance, int32_t annee, const ValeursAnnee& valeurs)
{
    Sommes sommes{};
    for (int32_t m = 1; m <= NombreMois; ++m) {
        const int32_t jours =
            JoursParMois[static_cast<size_t>(m - 1)] + (m == 2 && Bissextile(annee) ? 1 : 0);
        const int64_t debut =
            std::llabs(static_cast<int64_t>(Quantieme(Date{annee, m, 1})) - Quantieme(naissance));
        for (int32_t s = 0; s < jours; ++s)
            sommes[static_cast<size_t>(m - 1)] +=
                valeurs[static_cast<size_t>(IndiceFormeDuJour(debut + s) - 1)];
    }
    return sommes;
}

TEST(Annee, SumsFollowTheFormIndexOfEveryDay)
{
    // Weights all different, so that a day counted in the wrong combination shows.
    const ValeursAnnee valeurs{-30, -17, -11, -7, -5, -2, 3, 13, 19, 29, 7};
    for (const int32_t annee : {1900, 2000, 2001, 2024}) {
        for (int32_t decalage = 0; decalage < 2 * 21252; decalage += 997) {
            const Date naissance{1800 + decalage / 365, 1 + decalage % 12, 1 + decalage % 28};
            if (Quantieme(naissance) > Quantieme(Date{annee, 1, 1}))
                continue;
            EXPECT_EQ(calcule(naissance, annee, valeurs).SommesMois,
                      sommesJourParJour(naissance, annee, valeurs))
                << naissance.jour << '/' << naissance.mois << '/' << naissance.annee << ' ' << annee;
        }
    }
}

TEST(Annee, BirthDayItselfHasThreeCriticalCurves)
{
    // Born on 1 January of the year: that day counts 0 and is the only day of
    // January in combination 1, so only January moves with that weight.
    ValeursAnnee leger = Defaut;
    leger[0] = -1;
    ValeursAnnee lourd = Defaut;
    lourd[0] = -30;
    const ResultatAnnee a = calcule({2001, 1, 1}, 2001, leger);
    const ResultatAnnee b = calcule({2001, 1, 1}, 2001, lourd);
    EXPECT_EQ(a.SommesMois[0] - b.SommesMois[0], 29);
    for (size_t m = 1; m < NombreMois; ++m)
        EXPECT_EQ(a.SommesMois[m], b.SommesMois[m]) << m;
}

TEST(Annee, ValuesAreTakenWithinTheirRanges)
{
    ValeursAnnee horsPlage = avecEchelle(0);
    horsPlage[0] = -100;
    ValeursAnnee bornes = avecEchelle(3);
    bornes[0] = -30;
    const ResultatAnnee a = calcule({2001, 1, 1}, 2001, horsPlage);
    const ResultatAnnee b = calcule({2001, 1, 1}, 2001, bornes);
    EXPECT_EQ(a.Echelle, 3);
    EXPECT_EQ(a.SommesMois, b.SommesMois);
    EXPECT_EQ(a.MoisAnnee, b.MoisAnnee);
    EXPECT_EQ(calcule({2001, 1, 1}, 2001, avecEchelle(99)).Echelle, 10);
}

struct CasNiveaux
{
    const char* nom;
    std::array<float, NombreMois> notes;
    int32_t echelle;
    Niveaux niveaux;
};

TEST(Annee, LevelsSplitTheNotesIntoEqualBands)
{
    const CasNiveaux cas[] = {
        {"all equal: band width 0, every month at the top",
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         7,
         {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
        // Band width 1 from 0: boundaries 1..6 belong to the upper band.
        {"boundaries go up",
         {0, 1, 2, 3, 4, 5, 6, 7, 0.5f, 2.999f, 5.999f, 7},
         7,
         {1, 2, 3, 4, 5, 6, 7, 7, 1, 3, 6, 7}},
        {"negative notes",
         {-10, -7, -4, -1, 2, -10, -10, -10, -10, -10, -10, -10},
         3,
         {1, 1, 2, 3, 3, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NiveauxMois(c.notes, c.echelle), c.niveaux) << c.nom;
}

} // namespace
} // namespace cyc
