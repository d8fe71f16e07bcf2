/*
 * Keeps a month and a year within fixed bounds, loads them from a settings section and writes them
 * back; lit() goes through the two setters, so the bounds also hold for values read from the file,
 * and listeners hear change() only when a value moves.
 */
#include "EtatPeriode.h"

#include <algorithm>

#include "core/IniFile.h"

namespace cyc {

const QString EtatPeriode::Section = QStringLiteral("Fperiode");

namespace {
const QString CleMois = QStringLiteral("Mois");
const QString CleAnnee = QStringLiteral("Annee");
} // namespace

void EtatPeriode::lit(const IniFile& ini, const Date& aujourdhui)
{
    // Today goes in first: mois_ and annee_ are then the fallback values handed to ReadInteger
    // below.
    fixeMois(aujourdhui.mois);
    fixeAnnee(aujourdhui.annee);
    fixeMois(ini.ReadInteger(Section, CleMois, mois_));
    fixeAnnee(ini.ReadInteger(Section, CleAnnee, annee_));
}

void EtatPeriode::ecrit(IniFile& ini) const
{
    ini.WriteInteger(Section, CleMois, mois_);
    ini.WriteInteger(Section, CleAnnee, annee_);
}

void EtatPeriode::fixeMois(int mois)
{
    const int borne = std::clamp(mois, MoisMin, MoisMax);
    if (borne == mois_)
        return;
    mois_ = borne;
    emit change();
}

void EtatPeriode::fixeAnnee(int annee)
{
    const int borne = std::clamp(annee, AnneeMin, AnneeMax);
    if (borne == annee_)
        return;
    annee_ = borne;
    emit change();
}

} // namespace cyc
