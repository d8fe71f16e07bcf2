// The windows and drawings ask for the face that stands for their font's
// name: the same face and metrics as the name would give, found without the
// toolkit's search for a family it does not have; an SVG picture still names
// the drawing's own font.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include "noyau/dessin/Canvas.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

TEST(Polices, TheSubstituteGivesTheFaceAndMetricsTheNameGives)
{
    for (const bool gras : {false, true}) {
        Police police;
        police.gras = gras;
        const QFont parSubstitut = PoliceQt(police);
        const QFont parNom = PoliceQt(police, NomDePolice::Dessin);
        EXPECT_EQ(parNom.family(), PoliceDesFenetres);
        EXPECT_EQ(parSubstitut.family().toLower(), u"liberation sans"_s);
        EXPECT_EQ(QFontInfo(parSubstitut).family(), QFontInfo(parNom).family());
        EXPECT_EQ(parSubstitut.bold(), gras);
        EXPECT_EQ(parSubstitut.pointSize(), parNom.pointSize());
        const QFontMetrics a(parSubstitut), b(parNom);
        EXPECT_EQ(a.height(), b.height());
        for (int jour = 1; jour <= 31; ++jour)
            EXPECT_EQ(a.horizontalAdvance(QString::number(jour)), b.horizontalAdvance(QString::number(jour)));
        EXPECT_EQ(a.horizontalAdvance(u"Biorythme de Zoé"_s), b.horizontalAdvance(u"Biorythme de Zoé"_s));
    }
    // A name without a substitute is asked for as it is.
    EXPECT_EQ(PoliceDeNom(u"DejaVu Serif"_s).family(), u"DejaVu Serif"_s);
    // The windows' font is the substitute's.
    EXPECT_EQ(QApplication::font().family().toLower(), u"liberation sans"_s);
}

} // namespace
} // namespace cyc::test
