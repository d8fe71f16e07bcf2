/*
 * Stores the given values, each one forced into its own range from Plages.
 */
#include "PoidsAnnee.h"

#include <algorithm>

namespace cyc {

void PoidsAnnee::fixe(const std::array<int, Nombre>& valeurs)
{
    for (size_t i = 0; i < Nombre; ++i)
        valeurs_[i] = std::clamp(valeurs[i], Plages[i].min, Plages[i].max);
}

} // namespace cyc
