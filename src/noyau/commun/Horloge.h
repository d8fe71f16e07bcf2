// Today's date and the time, as the system clock gives them; tests fix them.
// In the core, so that what the core dates (a dated copy of the person file,
// the synchronisation's events) reads the same clock the windows do.
#pragma once

#include <QDateTime>

#include "calendrier/Quantiem.h"
#include "noyau/commun/Substituable.h"

namespace cyc::Horloge {

extern Substituable<Date()> Aujourdhui;
// The local date and time (the daily reminder's clock).
extern Substituable<QDateTime()> Maintenant;

} // namespace cyc::Horloge
