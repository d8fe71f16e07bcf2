// The default file names made from first names stay one plain name in the
// folder offered, whatever the register holds.
#include "core/fichiers/NomDeFichier.h"

#include <gtest/gtest.h>

namespace cyc {
namespace {

using namespace Qt::StringLiterals;

TEST(NomDeFichier, AFirstNameBecomesOnePlainNameOfSafeLength)
{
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
        EXPECT_LE(nom.size(), LongueurMaxNomDeFichier);
        EXPECT_FALSE(nom.contains(u'/') || nom.contains(u'\\') || nom.startsWith(u'.'));
    }
}

} // namespace
} // namespace cyc
