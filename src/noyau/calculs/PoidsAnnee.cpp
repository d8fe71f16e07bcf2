/*
 * Loads, bounds and saves the values of the year scoring; lit ends in fixe, so a value from the
 * settings file obeys the same ranges as one passed to applique.
 */
#include "PoidsAnnee.h"

#include <algorithm>

namespace cyc {

void PoidsAnnee::fixe(const std::array<int, Nombre>& valeurs)
{
    // A first weight of 0 becomes -1, its upper bound.
    for (size_t i = 0; i < Nombre; ++i)
        valeurs_[i] = std::clamp(valeurs[i], Plages[i].min, Plages[i].max);
}

using R = PoidsAnnee::Reglages;

const QString PoidsAnnee::Section = R::section.nom();

void PoidsAnnee::lit(const IniFile& ini)
{
    std::array<int, Nombre> lues{};
    for (size_t i = 0; i < Nombre; ++i)
        lues[i] = R::section.lit(ini, R::valeurs, static_cast<qsizetype>(i), ParDefaut[i]);
    fixe(lues);
}

void PoidsAnnee::ecrit(IniFile& ini) const
{
    for (size_t i = 0; i < Nombre; ++i)
        R::section.ecrit(ini, R::valeurs, static_cast<qsizetype>(i), valeurs_[i]);
}

} // namespace cyc
