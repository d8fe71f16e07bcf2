/*
 * Holds a month and a year that loading and callers alike set through two clamping setters, which
 * emit change when ChangeValeur reports a new value.
 */
#include "EtatPeriode.h"

#include <algorithm>

#include "noyau/commun/ChangeValeur.h"

namespace cyc {

using R = EtatPeriode::Reglages;

const QString EtatPeriode::Section = R::section.nom();

void EtatPeriode::lit(const IniFile& ini, const Date& aujourdhui)
{
    // Set first so that each read below falls back on the day's value when its key is missing.
    fixeMois(aujourdhui.mois);
    fixeAnnee(aujourdhui.annee);
    fixeMois(R::section.lit(ini, R::mois, mois_));
    fixeAnnee(R::section.lit(ini, R::annee, annee_));
}

void EtatPeriode::ecrit(IniFile& ini) const
{
    R::section.ecrit(ini, R::mois, mois_);
    R::section.ecrit(ini, R::annee, annee_);
}

void EtatPeriode::fixeMois(int mois)
{
    if (ChangeValeur(mois_, std::clamp(mois, MoisMin, MoisMax)))
        emit change();
}

void EtatPeriode::fixeAnnee(int annee)
{
    if (ChangeValeur(annee_, std::clamp(annee, AnneeMin, AnneeMax)))
        emit change();
}

} // namespace cyc
