#include "PoidsAnnee.h"

#include <algorithm>

#include "noyau/fichiers/IniFile.h"

namespace cyc {

void PoidsAnnee::fixe(const std::array<int, Nombre>& valeurs)
{
    for (size_t i = 0; i < Nombre; ++i)
        valeurs_[i] = std::clamp(valeurs[i], Plages[i].min, Plages[i].max);
}

const QString PoidsAnnee::Section = QStringLiteral("Prefer");

namespace {
QString cle(size_t i)
{
    return QStringLiteral("UpDown%1").arg(i + 1);
}
} // namespace

void PoidsAnnee::lit(const IniFile& ini)
{
    std::array<int, Nombre> lues{};
    for (size_t i = 0; i < Nombre; ++i)
        lues[i] = ini.ReadInteger(Section, cle(i), ParDefaut[i]);
    fixe(lues);
}

void PoidsAnnee::ecrit(IniFile& ini) const
{
    for (size_t i = 0; i < Nombre; ++i)
        ini.WriteInteger(Section, cle(i), valeurs_[i]);
}

} // namespace cyc
