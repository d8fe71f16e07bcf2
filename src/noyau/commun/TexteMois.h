// The month of a chart in words, as the chart's caption writes it: "de mai
// 2004", "d'avril 2004".
#pragma once

#include <QString>

#include <cstdint>

namespace cyc {

// "janvier" to "décembre" for 1 to 12.
QString NomMois(int32_t mois);
QString TexteLeMois(int32_t annee, int32_t mois);

} // namespace cyc
