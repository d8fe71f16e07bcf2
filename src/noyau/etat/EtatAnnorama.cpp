/*
 * Keeps the accepted choice, its scoring and one saved option. Call fixeChoix before calcule,
 * which scores whatever choix_ holds and replaces the whole result before signalling.
 */
#include "EtatAnnorama.h"

#include "noyau/commun/ChangeValeur.h"

namespace cyc {

using R = EtatAnnorama::Reglages;

const QString EtatAnnorama::Section = R::section.nom();
const QString EtatAnnorama::TitreVide = QStringLiteral("Annorama");

void EtatAnnorama::lit(const IniFile& ini)
{
    // A stored 5 turns the option on and goes back as 1 from ecrit.
    fixeToujoursVisible(R::section.lit(ini, R::toujoursVisible) != 0);
}

void EtatAnnorama::ecrit(IniFile& ini) const
{
    R::section.ecrit(ini, R::toujoursVisible, toujoursVisible_ ? 1 : 0);
}

void EtatAnnorama::fixeChoix(const TChoixAnnee& choix)
{
    choix_ = choix;
}

void EtatAnnorama::calcule(const ValeursAnnee& valeurs)
{
    resultat_ = CalculeAnnee(choix_.prenom, choix_.naissance, choix_.premierJanvier, valeurs);
    emit calculChange();
}

void EtatAnnorama::fixeToujoursVisible(bool dessus)
{
    if (ChangeValeur(toujoursVisible_, dessus))
        emit toujoursVisibleChange();
}

} // namespace cyc
