// The day information: the texts of the window for the day a click on the
// chart picks (the strips themselves are tested in BandesJoursTest). The margin is the chart's own: with the
// recording canvas a tool bar of 31 pixels gives M = 34, and a client width of 600 gives a day step of 18, as
// in the chart's tests.
#include <gtest/gtest.h>

#include "LocaleImposee.h"
#include "noyau/calculs/InfosJour.h"
#include "noyau/commun/Regional.h"
#include "noyau/dessin/BandesJours.h"
#include "noyau/dessin/Canvas.h"
#include "noyau/dessin/Courbes.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

// The bar width goes into MargeGauche and the client width into JourSousClic. The clicks below
// count in steps of 18 pixels, so changing either value means checking those positions again.
constexpr int LargeurBarre = 31;
constexpr int Largeur = 600;

// The margin is asked of the chart's own routine rather than written as 34, so the clicks below
// start from the same left edge as the chart itself.
int marge()
{
    CanvasEnregistreur canvas;
    return MargeGauche(canvas, LargeurBarre);
}

// Takes the month length from LongueurMois, as a consistent calculation would hold it. The third
// argument must be the first of a month, because the day index k is counted from it: k = 3 with 1
// May gives 4 May.
TCalculCourant calcul(const QString& prenom, Date naissance, Date premierDuMois)
{
    TCalculCourant c;
    c.Prenom = prenom;
    c.DateIndividu = naissance;
    c.DateCalcul = premierDuMois;
    c.dernier_jour = LongueurMois(premierDuMois.annee, premierDuMois.mois);
    return c;
}

const Date Mai2004{2004, 5, 1};
const Date NaissanceJulie{1975, 11, 3};

TEST(InfosJour, ClickOnDayOneCountsTheChartOffset)
{
    const test::LocaleImposee francais(QLocale(QLocale::French, QLocale::France));
    // 3 November 1975 to 1 May 2004: 10407 days, the chart's day offset.
    const TCalculCourant c = calcul(u"Julie"_s, NaissanceJulie, Mai2004);
    const int M = marge();
    const JourClique jour = JourSousClic(M, M, Largeur, c.dernier_jour);
    // An assertion that stops the test, because the next line dereferences k and a click outside
    // the strips would leave it empty. k counts from 0, so day 1 of the month is k = 0.
    ASSERT_EQ(jour.k, 0);
    const std::optional<TextesJour> textes = TextesDuJour(c, *jour.k);
    ASSERT_TRUE(textes);
    EXPECT_EQ(textes->n, 10407);
    EXPECT_EQ(textes->date, u"Journée du samedi 1 mai 2004"_s);
    // 10407 = 452 × 23 + 11, 371 × 28 + 19, 315 × 33 + 12.
    EXPECT_EQ(textes->physique, u"Courbe physique : jour critique."_s);
    EXPECT_EQ(textes->emotionnelle, u"Courbe émotionnelle : position basse."_s);
    EXPECT_EQ(textes->intellectuelle, u"Courbe intellectuelle : position haute."_s);
    EXPECT_EQ(textes->indice, 5);
}

TEST(InfosJour, BornOnTheFirstDayOfTheMonth)
{
    // No locale is imposed here, since the date text is not compared.
    const TCalculCourant c = calcul(u"Léa"_s, Mai2004, Mai2004);
    const int M = marge();
    const JourClique jour = JourSousClic(M, M, Largeur, c.dernier_jour);
    ASSERT_EQ(jour.k, 0);
    const std::optional<TextesJour> textes = TextesDuJour(c, *jour.k);
    ASSERT_TRUE(textes);
    // With n = 0 the remainder is 0 in the three cycles at once, so each curve is critical and the
    // index is expected at 1, the lowest mark of its scale.
    EXPECT_EQ(textes->n, 0);
    EXPECT_EQ(textes->joursEcoules, u"Nombre de jour(s) écoulé(s) depuis la  naissance : 0"_s);
    EXPECT_EQ(textes->physique, u"Courbe physique : jour critique."_s);
    EXPECT_EQ(textes->emotionnelle, u"Courbe émotionnelle : jour critique."_s);
    EXPECT_EQ(textes->intellectuelle, u"Courbe intellectuelle : jour critique."_s);
    EXPECT_EQ(textes->indice, 1);
    EXPECT_EQ(textes->indiceForme, u"Indice général de forme pour la journée (de 1 à 10) : 1/10"_s);
}

TEST(InfosJour, LabelTextsOfTuesdayFourthOfMay2004)
{
    const test::LocaleImposee francais(QLocale(QLocale::French, QLocale::France));
    const TCalculCourant c = calcul(u"Julie"_s, NaissanceJulie, Mai2004);
    // Anywhere in the strip of day 4.
    const int M = marge();
    // With M = 34 the click falls on pixel 34 + 54 + 12 = 100. Taking off the margin leaves 66,
    // and 66 / 18 rounds down to 3, so an offset inside a strip must not change the day.
    const JourClique jour = JourSousClic(M + 3 * 18 + 12, M, Largeur, c.dernier_jour);
    ASSERT_EQ(jour.k, 3);
    const std::optional<TextesJour> textes = TextesDuJour(c, *jour.k);
    ASSERT_TRUE(textes);
    EXPECT_EQ(textes->prenom, u"Julie"_s);
    EXPECT_EQ(textes->date, u"Journée du mardi 4 mai 2004"_s);
    EXPECT_EQ(textes->joursEcoules, u"Nombre de jour(s) écoulé(s) depuis la  naissance : 10410"_s);
    // 10410 is 452 × 23 + 14, 371 × 28 + 22 and 315 × 33 + 15. Three days after the first test the
    // physical curve has gone from critical (remainder 11) to low (14), while the other two keep
    // their positions.
    EXPECT_EQ(textes->physique, u"Courbe physique : position basse."_s);
    EXPECT_EQ(textes->emotionnelle, u"Courbe émotionnelle : position basse."_s);
    EXPECT_EQ(textes->intellectuelle, u"Courbe intellectuelle : position haute."_s);
    EXPECT_EQ(textes->indiceForme, u"Indice général de forme pour la journée (de 1 à 10) : 8/10"_s);
    EXPECT_EQ(textes->n, 10410);
    EXPECT_EQ(textes->indice, 8);
}

TEST(InfosJour, DayMissingFromTheMonthGivesNothing)
{
    // A hand-edited settings file can give April 31 days: the strip of day 31
    // is then reachable, but there is no 31 April to show.
    TCalculCourant c = calcul(u"Julie"_s, NaissanceJulie, Date{2004, 4, 1});
    // Overrides the 30 that calcul() has just set for April.
    c.dernier_jour = 31;
    const int M = marge();
    // Pixel 34 + 540 = 574 is still inside the width of 600, so the click itself is valid and
    // gives k = 30. The refusal has to come from TextesDuJour.
    const JourClique jour = JourSousClic(M + 30 * 18, M, Largeur, c.dernier_jour);
    ASSERT_EQ(jour.k, 30);
    EXPECT_FALSE(TextesDuJour(c, *jour.k));
    // k = 29 is 30 April, the last real day. Together with k = 30 it shows that the calendar
    // decides, not dernier_jour, and k = -1 checks the lower end.
    EXPECT_TRUE(TextesDuJour(c, 29));
    EXPECT_FALSE(TextesDuJour(c, -1));
}

struct CasLocale
{
    QLocale locale;
    QString date;
    QString separateur;
};

TEST(DateLongue, FollowsAFrenchLocaleAndFrenchOfFranceOtherwise)
{
    const CasLocale cas[] = {
        {QLocale(QLocale::French, QLocale::France), u"mardi 4 mai 2004"_s, u","_s},
        {QLocale(QLocale::French, QLocale::Canada), u"mardi 4 mai 2004"_s, u","_s},
        // The Swiss long format puts a comma after the weekday.
        {QLocale(QLocale::French, QLocale::Switzerland), u"mardi, 4 mai 2004"_s, u","_s},
        {QLocale(QLocale::English, QLocale::UnitedStates), u"mardi 4 mai 2004"_s, u","_s},
        {QLocale(QLocale::German, QLocale::Germany), u"mardi 4 mai 2004"_s, u","_s},
        {QLocale::c(), u"mardi 4 mai 2004"_s, u","_s},
    };
    for (const CasLocale& c : cas) {
        // The locale has to be in place before DateLongue and SeparateurDecimal are called, and
        // the named object lives until the end of the iteration.
        const test::LocaleImposee locale(c.locale);
        EXPECT_EQ(DateLongue(Date{2004, 5, 4}), c.date) << c.locale.name().toStdString();
        // The comma is expected even under the English and C locales, whose own decimal separator
        // is a point.
        EXPECT_EQ(SeparateurDecimal(), c.separateur) << c.locale.name().toStdString();
    }
}

TEST(DateLongue, ImpossibleDateGivesTheEmptyText)
{
    EXPECT_EQ(DateLongue(Date{2004, 4, 31}), QString());
    // 2003 is not a leap year, so 29 February is as impossible as 31 April.
    EXPECT_EQ(DateLongue(Date{2003, 2, 29}), QString());
}

TEST(DateLongue, AgreesWithQuantiemeOnEveryDayFrom1800To3000)
{
    // A locale that is not French, so the sweep goes through the French of France used in its
    // place.
    const test::LocaleImposee anglais(QLocale(QLocale::English, QLocale::UnitedStates));
    // Day 1 of the day count, 1 January of year 1, is a Monday.
    const std::array<QString, 7> jours = {u"lundi"_s,    u"mardi"_s,  u"mercredi"_s, u"jeudi"_s,
                                          u"vendredi"_s, u"samedi"_s, u"dimanche"_s};
    const std::array<QString, 12> mois = {u"janvier"_s,   u"février"_s, u"mars"_s,     u"avril"_s,
                                          u"mai"_s,       u"juin"_s,    u"juillet"_s,  u"août"_s,
                                          u"septembre"_s, u"octobre"_s, u"novembre"_s, u"décembre"_s};
    // Indexed directly by the day of the month, so entry 0 stays empty.
    QString numeros[32];
    for (int j = 1; j <= 31; ++j)
        numeros[j] = u' ' + QString::number(j);
    // Compared piece by piece: building 438 000 expected texts would cost the
    // test more than the routine itself.
    auto formeDe = [](QStringView texte, std::initializer_list<QStringView> morceaux) {
        // Each piece must be found at the start of what is left and is then cut off. Text
        // remaining after the last piece also counts as a mismatch.
        for (QStringView morceau : morceaux) {
            if (!texte.startsWith(morceau))
                return false;
            texte = texte.sliced(morceau.size());
        }
        return texte.isEmpty();
    };
    int erreurs = 0;
    for (int32_t annee = 1800; annee <= 3000; ++annee)
        for (int32_t m = 1; m <= 12; ++m) {
            const QString finMois = u' ' + mois[static_cast<size_t>(m - 1)] + u' ' + QString::number(annee);
            for (int32_t j = 1; j <= LongueurMois(annee, m); ++j) {
                const Date date{annee, m, j};
                // Day 1 is a Monday and must give index 0, hence the subtraction before the
                // remainder.
                const QString& jour = jours[static_cast<size_t>((Quantieme(date) - 1) % 7)];
                const QString obtenu = DateLongue(date);
                // The counter moves only on a mismatch, because && stops at a match. All
                // mismatches are counted, but only the first five are printed, so a general
                // failure does not flood the output.
                if (!formeDe(obtenu, {jour, numeros[j], finMois}) && ++erreurs <= 5)
                    ADD_FAILURE() << obtenu.toStdString() << " on day " << Quantieme(date) << ", a "
                                  << jour.toStdString();
            }
        }
    EXPECT_EQ(erreurs, 0);
}

} // namespace
} // namespace cyc
