/*
 * Resolves language codes and desktop locale names to rows of one fixed table, and keeps a pointer
 * to the row in use. A lookup that finds no match ends on the first row, French. The display
 * locale is then derived from the current row.
 */
#include "Langues.h"

#include "noyau/commun/Regional.h"

namespace cyc::Langues {

namespace {
// French must stay first: the fallbacks and the tests for French all rely on row 0.
constexpr Langue Liste[] = {
    {Francais, u"Français", u"&Français", QLocale::French, QLocale::France},
    {"en", u"English", u"&English", QLocale::English, QLocale::UnitedKingdom},
    {"de", u"Deutsch", u"&Deutsch", QLocale::German, QLocale::Germany},
    {"es", u"Español", u"E&spañol", QLocale::Spanish, QLocale::Spain},
    {"it", u"Italiano", u"&Italiano", QLocale::Italian, QLocale::Italy},
};

// Never null: FixeEnCours only stores the address of a row that DuCode returned.
const Langue* enCours = &Liste[0];
} // namespace

std::span<const Langue> Toutes()
{
    return Liste;
}

const Langue& DuCode(const QString& code)
{
    for (const Langue& l : Liste)
        if (code == QLatin1String(l.code))
            return l;
    return Liste[0];
}

bool EstFrancais(const QString& code)
{
    // Compares addresses, not codes: DuCode turns an unknown code into row 0, which therefore
    // counts as French.
    return &DuCode(code) == &Liste[0];
}

Substituable<QStringList()> DuBureauDemandees([] { return QLocale::system().uiLanguages(); });

const Langue& DuBureau()
{
    for (const QString& nom : DuBureauDemandees()) {
        // "de-AT" and "de" are German; "C" and names Qt does not know are no
        // language, and are passed over for the next one.
        const QLocale::Language langue = QLocale(nom).language();
        if (langue == QLocale::C || langue == QLocale::AnyLanguage)
            continue;
        for (const Langue& l : Liste)
            if (l.langue == langue)
                return l;
    }
    return Liste[0];
}

const Langue& EnCours()
{
    return *enCours;
}

bool FrancaisEnCours()
{
    return EstFrancais(QLatin1String(EnCours().code));
}

void FixeEnCours(const QString& code)
{
    enCours = &DuCode(code);
}

QLocale LocaleAffichage()
{
    if (enCours == &Liste[0])
        return LocaleFrancaise();
    return QLocale(enCours->langue, enCours->pays);
}

} // namespace cyc::Langues
