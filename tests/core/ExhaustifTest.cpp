// Ranges small enough to be walked whole: every day the program can reach,
// every byte of the code page.
#include <gtest/gtest.h>

#include "calendrier/Quantiem.h"
#include "noyau/commun/DatesTexte.h"
#include "noyau/fichiers/Windows1252.h"

namespace cyc {
namespace {

TEST(Exhaustif, EveryDayFrom1800To3000CountsOneMoreThanTheDayBeforeAndReadsBackFromItsText)
{
    Date jour{1800, 1, 1};
    int32_t precedent = Quantieme(jour) - 1;
    int jours = 0;
    while (jour.annee <= 3000) {
        const int32_t q = Quantieme(jour);
        ASSERT_EQ(q, precedent + 1) << DateVersTexte(jour).toStdString();
        const auto relu = TexteVersDate(DateVersTexte(jour));
        ASSERT_TRUE(relu.has_value()) << DateVersTexte(jour).toStdString();
        ASSERT_EQ(*relu, jour);
        precedent = q;
        ++jours;
        if (++jour.jour > LongueurMois(jour.annee, jour.mois)) {
            jour.jour = 1;
            if (++jour.mois > 12) {
                jour.mois = 1;
                ++jour.annee;
            }
        }
    }
    // 1201 years, 291 of them leap years (1800, 1900, 2100 ... are not).
    EXPECT_EQ(jours, 1201 * 365 + 291);
}

TEST(Exhaustif, EveryByteOfTheCodePageComesBackUnchanged)
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray octet(1, static_cast<char>(b));
        const QString texte = Windows1252::decode(octet);
        ASSERT_EQ(texte.size(), 1) << b;
        EXPECT_TRUE(Windows1252::peutCoder(texte)) << b;
        EXPECT_EQ(Windows1252::encode(texte), octet) << b;
    }
}

} // namespace
} // namespace cyc
