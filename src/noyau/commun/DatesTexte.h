// Dates in files and fields are always "dd/mm/yyyy" with "/", so files stay
// portable whatever the desktop's settings.
#pragma once

#include <QString>

#include <optional>

#include "calendrier/Quantiem.h"

namespace cyc {

QString DateVersTexte(const Date& date);
std::optional<Date> TexteVersDate(QStringView texte);

} // namespace cyc
