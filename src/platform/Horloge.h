// Today's date, as the system clock gives it; tests fix the day.
#pragma once

#include "calendar/Quantiem.h"
#include "core/commun/Substituable.h"

namespace cyc::Horloge {

extern Substituable<Date()> Aujourdhui;

} // namespace cyc::Horloge
