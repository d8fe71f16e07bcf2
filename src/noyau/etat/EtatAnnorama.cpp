#include "EtatAnnorama.h"

#include "noyau/commun/ChangeValeur.h"
#include "noyau/fichiers/IniFile.h"

namespace cyc {

const QString EtatAnnorama::Section = QStringLiteral("Annoscop");
const QString EtatAnnorama::TitreVide = QStringLiteral("Annorama");

namespace {
const QString CleToujoursVisible = QStringLiteral("TJV");
} // namespace

void EtatAnnorama::lit(const IniFile& ini)
{
    fixeToujoursVisible(ini.ReadInteger(Section, CleToujoursVisible, 0) != 0);
}

void EtatAnnorama::ecrit(IniFile& ini) const
{
    ini.WriteInteger(Section, CleToujoursVisible, toujoursVisible_ ? 1 : 0);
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
