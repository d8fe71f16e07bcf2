#include "EtatPrincipal.h"

#include "noyau/commun/ChangeValeur.h"
#include "noyau/fichiers/IniFile.h"

namespace cyc {

const QString EtatPrincipal::Section = QStringLiteral("Form1");
const QString EtatPrincipal::TitreVide = QStringLiteral("Cyclorelle");

namespace {
const QString CleTitre = QStringLiteral("Titre");
const QString CleAideVisible = QStringLiteral("Aide_Visible");
const QString CleToujoursVisible = QStringLiteral("Fen_Tjrs_Vis");
} // namespace

void EtatPrincipal::lit(const IniFile& ini)
{
    fixeTitre(ini.ReadString(Section, CleTitre, titre_));
    fixeAideVisible(ini.ReadBool(Section, CleAideVisible, aideVisible_));
    fixeToujoursVisible(ini.ReadBool(Section, CleToujoursVisible, toujoursVisible_));
}

void EtatPrincipal::ecrit(IniFile& ini) const
{
    ini.WriteString(Section, CleTitre, titre_);
    ini.WriteBool(Section, CleAideVisible, aideVisible_);
    ini.WriteBool(Section, CleToujoursVisible, toujoursVisible_);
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
