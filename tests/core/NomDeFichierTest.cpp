// The default file names made from first names stay one plain name in the
// folder offered, whatever the register holds.
#include "noyau/fichiers/NomDeFichier.h"

#include "noyau/calculs/CalendriersSuivis.h"

#include <gtest/gtest.h>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

// Each row gives a raw text and the exact name expected from it. Control characters turn into
// underscores rather than blanks, so a tab between two words gives "Paul_et" and not "Paul et".
// Only leading dots go: "../../x" loses its first two and keeps the pair inside, giving "_.._x".
TEST(NomDeFichier, AFirstNameBecomesOnePlainNameOfSafeLength)
{
    // Exactly as long as the limit allows, so adding "bcd" must give this same string back. The
    // limit counts UTF-16 units, as QString does.
    const QString cent = QString(LongueurMaxNomDeFichier, u'a');
    const struct
    {
        const char* cas;
        QString texte;
        QString attendu;
    } cas[] = {
        {"PlainNameKept", u"Biorythme Zoé 2026-12"_s, u"Biorythme Zoé 2026-12"_s},
        {"ParentFolders", u"../../x"_s, u"_.._x"_s},
        {"Separators", u"Annorama a/b\\c 2027"_s, u"Annorama a_b_c 2027"_s},
        {"RefusedBySomeSystems", u"Biorythme a:b*c?\"<>|"_s, u"Biorythme a_b_c_____"_s},
        {"ControlCharacters", u"Paul\tet\nZoé\u0001"_s, u"Paul_et_Zoé_"_s},
        {"LeadingDots", u"..cache"_s, u"cache"_s},
        {"BlanksSimplified", u"  Biorythme   Paul  "_s, u"Biorythme Paul"_s},
        {"NothingLeft", u" . "_s, u"Cyclorelle"_s},
        {"Empty", QString(), u"Cyclorelle"_s},
        {"CutToTheLimit", cent + u"bcd"_s, cent},
        {"TrailingBlankAfterTheCut", QString(LongueurMaxNomDeFichier - 1, u'a') + u" b"_s,
         QString(LongueurMaxNomDeFichier - 1, u'a')},
        // A character outside the basic plane is two units: never cut in half.
        {"SurrogatePairNotSplit", QString(LongueurMaxNomDeFichier - 1, u'a') + u"😀"_s,
         QString(LongueurMaxNomDeFichier - 1, u'a')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const QString nom = NomDeFichierSur(c.texte);
        EXPECT_EQ(nom, c.attendu);
        // These two checks hold for every row whatever its expected text, so a wrong expectation
        // added to the table is caught too.
        EXPECT_LE(nom.size(), LongueurMaxNomDeFichier);
        EXPECT_FALSE(nom.contains(u'/') || nom.contains(u'\\') || nom.startsWith(u'.'));
    }
}

// The kept calendars' names: "<first name> aaaa-mm-jj.ics", one file each,
// whatever two first names become once made safe.
TEST(NomDeFichier, KeptCalendarsHaveOneSafeFileEach)
{
    // The underscore is there because long is a C++ keyword. The text must stay longer than the
    // limit less 24, or the last row would no longer show a cut.
    const QString long_ = QString(150, u'z');
    const struct
    {
        const char* cas;
        std::vector<PersonneDatee> personnes;
        // One name per person, in the order of the persons. A repeat takes its number before the
        // extension, starting at (2), and keeps its own letter case.
        QStringList attendus;
    } cas[] = {
        {"ParentFolders", {{u"../../x"_s, {1990, 2, 1}}}, {u"_.._x 1990-02-01.ics"_s}},
        {"Separator", {{u"a/b"_s, {1990, 2, 1}}}, {u"a_b 1990-02-01.ics"_s}},
        {"ControlCharacters", {{u"Zo\u0001é\tx"_s, {1990, 2, 1}}}, {u"Zo_é_x 1990-02-01.ics"_s}},
        {"LeadingDot", {{u".cache"_s, {1990, 2, 1}}}, {u"cache 1990-02-01.ics"_s}},
        {"SameFirstNameOtherDates",
         {{u"Paul"_s, {1990, 2, 1}}, {u"Paul"_s, {1991, 4, 3}}},
         {u"Paul 1990-02-01.ics"_s, u"Paul 1991-04-03.ics"_s}},
        {"SameFirstNameSameDate",
         {{u"Paul"_s, {1990, 2, 1}}, {u"Paul"_s, {1990, 2, 1}}, {u"Paul"_s, {1990, 2, 1}}},
         {u"Paul 1990-02-01.ics"_s, u"Paul 1990-02-01 (2).ics"_s, u"Paul 1990-02-01 (3).ics"_s}},
        {"MadeSafeAlike",
         {{u"a/b"_s, {1990, 2, 1}}, {u"a_b"_s, {1990, 2, 1}}},
         {u"a_b 1990-02-01.ics"_s, u"a_b 1990-02-01 (2).ics"_s}},
        // Some folders do not tell the letter case apart.
        {"CaseAside",
         {{u"Paul"_s, {1990, 2, 1}}, {u"paul"_s, {1990, 2, 1}}},
         {u"Paul 1990-02-01.ics"_s, u"paul 1990-02-01 (2).ics"_s}},
        {"LongNameKeepsItsDate",
         {{long_, {1990, 2, 1}}},
         {QString(LongueurMaxNomDeFichier - 24, u'z') + u" 1990-02-01.ics"_s}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The whole list goes in at once, because a name's number depends on the names given
        // before it. In the last row the first name is cut, not the date: " 1990-02-01.ics" takes
        // 15 characters after the limit less 24, so the name ends 9 below the limit.
        const QStringList noms = NomsCalendriersSuivis(c.personnes);
        EXPECT_EQ(noms, c.attendus);
        for (const QString& nom : noms) {
            EXPECT_LE(nom.size(), LongueurMaxNomDeFichier);
            EXPECT_FALSE(nom.contains(u'/') || nom.contains(u'\\') || nom.startsWith(u'.'));
        }
    }
}

} // namespace
} // namespace cyc
