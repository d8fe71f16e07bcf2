/*
 * Takes the long date and the decimal separators from a QLocale; what is shown follows the
 * language in use, the files' separator stays French.
 */
#include "Regional.h"

#include <QDate>

#include "noyau/commun/Langues.h"

namespace cyc {

QLocale LocaleFrancaise()
{
    // Must not go through LocaleAffichage, which calls this function when French is in use.
    const QLocale defaut;
    if (defaut.language() == QLocale::French)
        return defaut;
    return QLocale(QLocale::French, QLocale::France);
}

QString DateLongue(const Date& date)
{
    // QDate counts in the proleptic Gregorian calendar, as Quantieme does.
    const QDate jour(date.annee, date.mois, date.jour);
    if (!jour.isValid())
        return {};
    return Langues::LocaleAffichage().toString(jour, QLocale::LongFormat);
}

QString SeparateurDecimal()
{
    return Langues::LocaleAffichage().decimalPoint();
}

QString SeparateurDecimalFrancais()
{
    return LocaleFrancaise().decimalPoint();
}

} // namespace cyc
