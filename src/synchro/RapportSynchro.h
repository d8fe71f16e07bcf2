// The report of a synchronisation, the same wherever it ran (the dialog, an
// automatic one, the command line): what changed on each side, entry by
// entry, the calendar's events published and removed, and the cards left as
// they are with why, every time.
#pragma once

#include <QString>

#include "noyau/personnes/Synchronisation.h"
#include "synchro/Synchroniseur.h"

namespace cyc {

QString TexteRapport(const PlanSynchro& plan, const ResultatSynchro& resultat);

} // namespace cyc
