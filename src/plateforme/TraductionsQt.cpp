/*
 * Answers for a few texts of Qt's print dialog from a constant table, searched in order by context
 * and source together.
 */
#include "TraductionsQt.h"

#include <string_view>

namespace cyc {

namespace {

struct Complement
{
    std::string_view contexte;
    std::string_view source;
    // Ends with a null character, as a literal does: fromUtf16 is given no length and reads up to
    // it.
    const char16_t* francais;
};

// The contexts are the classes (and the designer forms) of Qt's print dialog.
constexpr Complement Complements[] = {
    {"QPrintSettingsOutput", "Double Sided Printing", u"Impression recto verso"},
    {"QPrintSettingsOutput", "Off", u"Désactivée"},
    {"QPrintSettingsOutput", "Long side binding", u"Reliure sur le bord long"},
    {"QPrintSettingsOutput", "Short side binding", u"Reliure sur le bord court"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"Indiquez des pages ou des intervalles, séparés par des virgules ; un intervalle est fait de deux "
     u"numéros séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    {"QPrintPropertiesDialog", "Printer Properties", u"Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", u"Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"Certaines options sont incompatibles entre elles : corrigez-les."},
};

} // namespace

QString ComplementsTraductionQt::translate(const char* contexte, const char* source,
                                           const char* desambiguation, int) const
{
    // None of these texts has a plural or a disambiguation in Qt's sources.
    if (!contexte || !source || (desambiguation && *desambiguation))
        return {};
    // The string views compare contents, not pointers, and both parts must match: "Off" gives
    // "Désactivée" under QPrintSettingsOutput, but finds nothing under QPrintPropertiesWidget.
    for (const Complement& c : Complements)
        if (c.contexte == contexte && c.source == source)
            return QString::fromUtf16(c.francais);
    // The string is null, not just empty: QCoreApplication goes on to the next translator only on
    // a null result.
    return {};
}

} // namespace cyc
