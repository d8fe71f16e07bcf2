/*
 * Carries a caption and two options between the settings section and the fields. Loading goes
 * through the same setters as later changes, so a stored value that differs from the field emits
 * its own signal, while writing reads the fields alone.
 */
#include "EtatPrincipal.h"

#include "noyau/commun/ChangeValeur.h"

namespace cyc {

using R = EtatPrincipal::Reglages;

const QString EtatPrincipal::Section = R::section.nom();
const QString EtatPrincipal::TitreVide = R::titre.valeurParDefaut();

void EtatPrincipal::lit(const IniFile& ini)
{
    // The current field serves as the fallback, so an absent key changes nothing and emits
    // nothing.
    fixeTitre(R::section.lit(ini, R::titre, titre_));
    fixeAideVisible(R::section.lit(ini, R::aideVisible, aideVisible_));
    fixeToujoursVisible(R::section.lit(ini, R::toujoursVisible, toujoursVisible_));
}

void EtatPrincipal::ecrit(IniFile& ini) const
{
    R::section.ecrit(ini, R::titre, titre_);
    R::section.ecrit(ini, R::aideVisible, aideVisible_);
    R::section.ecrit(ini, R::toujoursVisible, toujoursVisible_);
}

void EtatPrincipal::fixeTitre(const QString& titre)
{
    if (ChangeValeur(titre_, titre))
        emit titreChange();
}

void EtatPrincipal::fixeAideVisible(bool visible)
{
    if (ChangeValeur(aideVisible_, visible))
        emit aideVisibleChange();
}

void EtatPrincipal::fixeToujoursVisible(bool dessus)
{
    if (ChangeValeur(toujoursVisible_, dessus))
        emit toujoursVisibleChange();
}

} // namespace cyc
