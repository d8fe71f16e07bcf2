// Today's date and the time, as the system clock gives them; tests fix them.
#pragma once

#include <QDateTime>

#include "calendar/Quantiem.h"
#include "core/commun/Substituable.h"

namespace cyc::Horloge {

extern Substituable<Date()> Aujourdhui;
// The local date and time (the daily reminder's clock).
extern Substituable<QDateTime()> Maintenant;

} // namespace cyc::Horloge
