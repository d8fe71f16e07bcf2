/*
 * Compares the calendar functions with tables of fixed expected values, from leap years and month
 * lengths up to day numbers and the two readers of date text. The parts build on each other: days
 * before a year, then the number of one date, then differences between two dates, so a failure in
 * an early test usually explains those after it. Failing rows print their own input, and dates go
 * through PrintTo so that they show as day/month/year.
 */
#include "calendrier/Quantiem.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cyc {

// Found by the test framework through the argument's namespace.
static void PrintTo(const Date& d, std::ostream* os)
{
    *os << d.jour << '/' << d.mois << '/' << d.annee;
}

namespace {

TEST(Calendrier, LeapYears)
{
    // 1800, 1900 and 2100 divide by 100 but not by 400, so they are common years; 2000 divides by
    // 400 and is leap.
    const struct
    {
        int32_t annee;
        bool bissextile;
    } cas[] = {{1900, false}, {2000, true}, {2004, true}, {2100, false}, {1800, false}, {2003, false}};
    for (const auto& c : cas)
        EXPECT_EQ(Bissextile(c.annee), c.bissextile) << c.annee;
}

TEST(Calendrier, DaysBeforeYear)
{
    // Counts the days of the full years before the given one: year 5 has four behind it, one of
    // them leap, so 4 × 365 + 1 = 1461.
    const struct
    {
        int32_t annee;
        int32_t jours;
    } cas[] = {{1, 0}, {2, 365}, {5, 1461}, {1800, 657071}, {2001, 730485}, {10000, 3652059}};
    for (const auto& c : cas)
        EXPECT_EQ(JoursAvantAnnee(c.annee), c.jours) << c.annee;
}

TEST(Calendrier, DayNumbers)
{
    // 1 January of year 1 is day 1, not 0. For 1 May 2004, 731581 + 31 + 29 + 31 + 30 = 731702.
    const struct
    {
        Date date;
        int32_t quantieme;
    } cas[] = {
        {{1, 1, 1}, 1},         {{1899, 12, 30}, 693594}, {{1900, 1, 1}, 693596},
        {{2004, 1, 1}, 731581}, {{2004, 5, 1}, 731702},   {{9999, 12, 31}, 3652059},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Quantieme(c.date), c.quantieme) << testing::PrintToString(c.date);
    EXPECT_EQ(Quantieme(DateZero), 693594);
}

TEST(Calendrier, DayCountsAcrossMonthAndYearEnds)
{
    // The last row crosses several leap days: 14 × 365 + 3 = 5113 days to 1 February 2004, then 29
    // + 31 + 30 more give 5203.
    const struct
    {
        Date avant;
        Date apres;
        int32_t ecart;
    } cas[] = {
        {{1900, 2, 28}, {1900, 3, 1}, 1},  {{2000, 2, 28}, {2000, 3, 1}, 2},
        {{2000, 12, 31}, {2001, 1, 1}, 1}, {{2003, 1, 1}, {2004, 1, 1}, 365},
        {{2004, 1, 1}, {2005, 1, 1}, 366}, {{1990, 2, 1}, {2004, 5, 1}, 5203},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Quantieme(c.apres) - Quantieme(c.avant), c.ecart) << testing::PrintToString(c.avant);
}

TEST(Calendrier, MonthLengths)
{
    // The table keeps 28 for February; the leap day comes from LongueurMois, which needs the year.
    EXPECT_EQ(JoursParMois, (std::array<int32_t, 12>{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    EXPECT_EQ(LongueurMois(1900, 2), 28);
    EXPECT_EQ(LongueurMois(2000, 2), 29);
    EXPECT_EQ(LongueurMois(2004, 4), 30);
    EXPECT_EQ(LongueurMois(2004, 12), 31);
}

TEST(Calendrier, BirthDateFieldCheck)
{
    // The strict check: two-digit day and month, slashes, no unfilled places, and no year before
    // 1800.
    const struct
    {
        const char* texte;
        bool valide;
    } cas[] = {
        {"15/08/1799", false}, {"01/01/1800", true},  {"29/02/1900", false}, {"31/04/2004", false},
        {"29/02/2000", true},  {"29/02/2004", true},  {"1_/05/2004", false}, {"__/__/____", false},
        {"15/08/2999", true},  {"15/08/9999", true},  {"31/12/2004", true},  {"00/05/2004", false},
        {"32/01/2004", false}, {"15/00/2004", false}, {"15/13/2004", false}, {"15/08/0000", false},
        {"15/08/19a4", false}, {"15/08/ 984", false}, {"15-08-1984", false}, {"", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DateValide(c.texte), c.valide) << '"' << c.texte << '"';
}

TEST(Calendrier, DateTextFromSettings)
{
    // More lenient than DateValide on form: single digits and surrounding spaces pass, but a digit
    // too many or trailing text gives nullopt.
    const struct
    {
        const char* texte;
        std::optional<Date> date;
    } cas[] = {
        {"01/05/2004", Date{2004, 5, 1}},
        {"30/12/1899", DateZero},
        {"1/5/2004", Date{2004, 5, 1}},
        {" 29/02/2000 ", Date{2000, 2, 29}},
        {"31/12/9999", Date{9999, 12, 31}},
        {"31/02/2004", std::nullopt},
        {"29/02/1900", std::nullopt},
        {"00/01/2004", std::nullopt},
        {"01/13/2004", std::nullopt},
        {"01/01/0000", std::nullopt},
        {"01/01/20045", std::nullopt},
        {"001/01/2004", std::nullopt},
        {"01/01/", std::nullopt},
        {"01-01-2004", std::nullopt},
        {"01/01/2004x", std::nullopt},
        {"NoDate", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitDate(c.texte), c.date) << '"' << c.texte << '"';
}

} // namespace
} // namespace cyc
