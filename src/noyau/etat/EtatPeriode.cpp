#include "EtatPeriode.h"

#include <algorithm>

#include "noyau/commun/ChangeValeur.h"
#include "noyau/fichiers/IniFile.h"

namespace cyc {

const QString EtatPeriode::Section = QStringLiteral("Fperiode");

namespace {
const QString CleMois = QStringLiteral("Mois");
const QString CleAnnee = QStringLiteral("Annee");
} // namespace

void EtatPeriode::lit(const IniFile& ini, const Date& aujourdhui)
{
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
    if (ChangeValeur(mois_, std::clamp(mois, MoisMin, MoisMax)))
        emit change();
}

void EtatPeriode::fixeAnnee(int annee)
{
    if (ChangeValeur(annee_, std::clamp(annee, AnneeMin, AnneeMax)))
        emit change();
}

} // namespace cyc
