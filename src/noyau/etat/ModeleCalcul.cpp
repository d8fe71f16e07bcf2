#include "ModeleCalcul.h"

#include "noyau/commun/DatesTexte.h"
#include "noyau/etat/EtatPeriode.h"
#include "noyau/fichiers/IniFile.h"

namespace cyc {

namespace {
const QString& Section = EtatPeriode::Section;
const QString CleDernierJour = QStringLiteral("dernier_jour");
const QString CleDateCalcul = QStringLiteral("DateCalcul");
const QString CleDateIndividu = QStringLiteral("DateIndividu");
const QString ClePrenom = QStringLiteral("Prenom");
const QString CleLeMois = QStringLiteral("LeMois");

// A stored date key: "NoDate" (exactly) or a text that is not a date leaves
// the date as it was.
void litDate(const IniFile& ini, const QString& cle, Date& date)
{
    const QString texte =
        ini.ReadString(Section, cle, QStringLiteral("NoDate")).left(TCalculCourant::Capacite);
    if (texte == QStringLiteral("NoDate"))
        return;
    if (const auto lue = TexteVersDate(texte))
        date = *lue;
}

// "NoName" / "NoMois" (exactly) mean an empty text; anything else is taken.
QString litTexte(const IniFile& ini, const QString& cle, const QString& absent)
{
    const QString texte = ini.ReadString(Section, cle, absent).left(TCalculCourant::Capacite);
    return texte == absent ? QString() : texte;
}
} // namespace

void ModeleCalcul::lit(const IniFile& ini)
{
    courant_.dernier_jour = ini.ReadInteger(Section, CleDernierJour, TCalculCourant{}.dernier_jour);
    litDate(ini, CleDateCalcul, courant_.DateCalcul);
    litDate(ini, CleDateIndividu, courant_.DateIndividu);
    courant_.fixePrenom(litTexte(ini, ClePrenom, QStringLiteral("NoName")));
    courant_.fixeLeMois(litTexte(ini, CleLeMois, QStringLiteral("NoMois")));
    emit change();
}

void ModeleCalcul::ecrit(IniFile& ini) const
{
    ini.WriteInteger(Section, CleDernierJour, courant_.dernier_jour);
    ini.WriteString(Section, CleDateCalcul, DateVersTexte(courant_.DateCalcul));
    ini.WriteString(Section, CleDateIndividu, DateVersTexte(courant_.DateIndividu));
    ini.WriteString(Section, ClePrenom, courant_.Prenom);
    ini.WriteString(Section, CleLeMois, courant_.LeMois);
}

} // namespace cyc
