// Affinities of two persons, from the two selected entries to the texts of the
// nine result labels.
#include <gtest/gtest.h>

#include "LocaleImposee.h"
#include "noyau/calculs/Affinites.h"

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

// One pair of entries with the texts expected for it; quoi names the row in failure messages.
struct CasAffinites
{
    const char* quoi;
    QString entree1;
    QString entree2;
    // Phy, emo, intel, moy, phy_emo, Phy_intel, Emo_intel
    QString valeurs[7];
};

// The locale is a member so that it is in force before each test body runs and lasts until the
// fixture is destroyed.
class CalculAffinites : public ::testing::Test
{
protected:
    // Under an English locale the decimal separator stays the French comma.
    test::LocaleImposee locale{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(CalculAffinites, TextsOfTheNineLabels)
{
    const QString paul = u"Paul né(e) le 01/02/1980"_s;
    const QString cent = u"100,00 %"_s;
    // Each basic affinity is |1 - 2r / P| as a percentage, r being the days apart modulo the
    // period P of 23, 28 or 33. At 1000 days the physical one is |1 - 22/23| = 4,35 % and the
    // emotional one |1 - 40/28| = 42,86 %. The other four are averages of these. An odd period has
    // no whole day at its middle, so its affinity stops at 1/23 or 1/33 and does not reach zero as
    // the emotional one does.
    const CasAffinites cas[] = {
        // 1000 days: remainders 11, 20 and 10.
        {"1000 days apart",
         paul,
         u"Julie né(e) le 28/10/1982"_s,
         {u"4,35 %"_s, u"42,86 %"_s, u"39,39 %"_s, u"28,87 %"_s, u"23,60 %"_s, u"21,87 %"_s, u"41,13 %"_s}},
        {"1000 days apart, persons swapped",
         u"Julie né(e) le 28/10/1982"_s,
         paul,
         {u"4,35 %"_s, u"42,86 %"_s, u"39,39 %"_s, u"28,87 %"_s, u"23,60 %"_s, u"21,87 %"_s, u"41,13 %"_s}},
        {"the same person", paul, paul, {cent, cent, cent, cent, cent, cent, cent}},
        // Half an emotional period: the emotional affinity's lowest value.
        {"14 days apart",
         paul,
         u"Marc né(e) le 15/02/1980"_s,
         {u"21,74 %"_s, u"0,00 %"_s, u"15,15 %"_s, u"12,30 %"_s, u"10,87 %"_s, u"18,45 %"_s, u"7,58 %"_s}},
        {"23 × 28 × 33 days apart",
         paul,
         u"Zoé né(e) le 09/04/2038"_s,
         {cent, cent, cent, cent, cent, cent, cent}},
        // The physical and intellectual lowest values, each on either side of
        // the half period.
        {"11 days apart",
         paul,
         u"Eve né(e) le 12/02/1980"_s,
         {u"4,35 %"_s, u"21,43 %"_s, u"33,33 %"_s, u"19,70 %"_s, u"12,89 %"_s, u"18,84 %"_s, u"27,38 %"_s}},
        {"12 days apart",
         paul,
         u"Eve né(e) le 13/02/1980"_s,
         {u"4,35 %"_s, u"14,29 %"_s, u"27,27 %"_s, u"15,30 %"_s, u"9,32 %"_s, u"15,81 %"_s, u"20,78 %"_s}},
        {"16 days apart",
         paul,
         u"Eve né(e) le 17/02/1980"_s,
         {u"39,13 %"_s, u"14,29 %"_s, u"3,03 %"_s, u"18,82 %"_s, u"26,71 %"_s, u"21,08 %"_s, u"8,66 %"_s}},
        {"17 days apart",
         paul,
         u"Eve né(e) le 18/02/1980"_s,
         {u"47,83 %"_s, u"21,43 %"_s, u"3,03 %"_s, u"24,09 %"_s, u"34,63 %"_s, u"25,43 %"_s, u"12,23 %"_s}},
    };
    for (const CasAffinites& c : cas) {
        const ResultatAffinites resultat =
            CalculeTextesAffinites(Personne::depuisEntree(c.entree1), Personne::depuisEntree(c.entree2));
        // Stops here on failure, because the optional is dereferenced just below.
        ASSERT_TRUE(resultat.textes) << c.quoi;
        EXPECT_FALSE(resultat.erreur) << c.quoi;
        const TextesAffinites& t = *resultat.textes;
        // Same order as the valeurs column of the table; changing one without the other would
        // compare different labels.
        const QString obtenu[7] = {t.Phy, t.emo, t.intel, t.moy, t.phy_emo, t.Phy_intel, t.Emo_intel};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(obtenu[i], c.valeurs[i]) << c.quoi << ", value " << i;
    }
}

TEST_F(CalculAffinites, NameLabelsWriteTheFirstNameAndTheDateAsTheEntryDoes)
{
    // The second entry has two spaces before "né(e)": the space inside the first name is kept, the
    // extra one at its end is dropped.
    const ResultatAffinites resultat =
        CalculeTextesAffinites(Personne::depuisEntree(u"Paul né(e) le 01/02/1980"_s),
                               Personne::depuisEntree(u"Jean Marc  né(e) le 28/10/1982"_s));
    ASSERT_TRUE(resultat.textes);
    EXPECT_EQ(resultat.textes->prenom1, u"Paul : 01/02/1980"_s);
    EXPECT_EQ(resultat.textes->prenom2, u"Jean Marc : 28/10/1982"_s);
}

TEST_F(CalculAffinites, UnroundedValuesAreAveraged)
{
    // Rounded first, 4.35 and 42.86 would average 23.605, not 23.60.
    const Affinites a = CalculeAffinites(1000);
    // EXPECT_NEAR works on doubles, hence the casts. 1000 leaves 20 modulo 28, so the emotional
    // value is 12/28, written 300/7 as a percentage.
    EXPECT_NEAR(static_cast<double>(a.Physique), 100.0 / 23.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(a.PhysiqueEmotionnelle), (100.0 / 23.0 + 300.0 / 7.0) / 2.0, 1e-12);
    EXPECT_EQ(TexteAffinite(a.PhysiqueEmotionnelle), u"23,60 %"_s);
    // The count is a distance: its sign does not matter.
    EXPECT_EQ(TexteAffinite(CalculeAffinites(-1000).Moyenne), TexteAffinite(a.Moyenne));
}

TEST_F(CalculAffinites, TwoDecimalsRoundedHalfAwayFromZero)
{
    // Halves that binary holds exactly, where rounding half to even would
    // give the lower text, and a rounding that carries into the units.
    const struct
    {
        // Long double, so that the halves reach the formatter unchanged. 99.99609375 is 100 -
        // 1/256, and its second decimal carries all the way to 100,00.
        long double valeur;
        QString texte;
    } cas[] = {
        {0.0L, u"0,00 %"_s},   {0.125L, u"0,13 %"_s},         {1.625L, u"1,63 %"_s},
        {2.125L, u"2,13 %"_s}, {99.99609375L, u"100,00 %"_s}, {100.0L, u"100,00 %"_s},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteAffinite(c.valeur), c.texte) << static_cast<double>(c.valeur);
}

// An entry pair in which at least one date cannot be read, with the error expected for it.
struct CasDateIncorrecte
{
    const char* quoi;
    QString entree1;
    QString entree2;
    // 1 or 2, counted from one: which entry the error is about.
    int personne;
    QString dateTexte;
};

TEST_F(CalculAffinites, DateTextThatIsNotADateGivesNoResult)
{
    const QString paul = u"Paul né(e) le 01/02/1980"_s;
    // Covers a well-formed day that does not exist, a character that is not a digit, and an entry
    // with no room for a date. In that last case the whole entry is reported as the date text.
    const CasDateIncorrecte cas[] = {
        {"first entry", u"Eve né(e) le 31/02/2004"_s, paul, 1, u"31/02/2004"_s},
        {"second entry", paul, u"Eve né(e) le 1x/02/2004"_s, 2, u"1x/02/2004"_s},
        {"both: the first is reported", u"Eve né(e) le 00/00/0000"_s, u"Ann né(e) le 31/04/2004"_s, 1,
         u"00/00/0000"_s},
        {"entry too short for a date", u"Eve"_s, paul, 1, u"Eve"_s},
    };
    for (const CasDateIncorrecte& c : cas) {
        const ResultatAffinites resultat =
            CalculeTextesAffinites(Personne::depuisEntree(c.entree1), Personne::depuisEntree(c.entree2));
        // A bad date on either side leaves no texts at all, not even the name label of the person
        // whose date is good.
        EXPECT_FALSE(resultat.textes) << c.quoi;
        // The error is dereferenced in the checks that follow, so an empty one must end the test.
        ASSERT_TRUE(resultat.erreur) << c.quoi;
        EXPECT_EQ(resultat.erreur->personne, c.personne) << c.quoi;
        EXPECT_EQ(resultat.erreur->dateTexte, c.dateTexte) << c.quoi;
        // The message quotes the text as it was entered, so the user can recognise what to
        // correct.
        EXPECT_EQ(resultat.erreur->message(), u"'"_s + c.dateTexte + u"' n'est pas une date correcte"_s)
            << c.quoi;
    }
}

} // namespace
} // namespace cyc
