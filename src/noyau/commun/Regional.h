// Regional conventions of what the windows show: the long date of the day
// information window and the decimal separator of the affinity percentages.
// They follow the user's locale when it is French (of whatever country), and
// French (France) otherwise, so the French interface never shows an English
// weekday or a decimal point. Dates in files and fields do not come here: they
// are always "dd/mm/yyyy" (DatesTexte).
#pragma once

#include <QLocale>
#include <QString>

#include "calendrier/Quantiem.h"

namespace cyc {

// The default locale (the system's, unless the program set another) when its
// language is French, French (France) otherwise.
QLocale LocaleFrancaise();

// The date in the long format of the language in use (Langues.h): "mardi 4 mai 2004" in France. A date
// that does not exist in the calendar gives the empty text.
QString DateLongue(const Date& date);

// The decimal separator of the language in use: "," for every French locale.
QString SeparateurDecimal();
// The French one, for the values the files keep whatever the language.
QString SeparateurDecimalFrancais();

} // namespace cyc
