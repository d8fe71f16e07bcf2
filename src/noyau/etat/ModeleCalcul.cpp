#include "ModeleCalcul.h"

#include "noyau/commun/DatesTexte.h"

namespace cyc {

namespace {
using R = ModeleCalcul::Reglages;

// A text key within the capacity, its "none" form when the file lacks it.
QString litTexte(const IniFile& ini, const ReglageTexte& reglage)
{
    return R::section.lit(ini, reglage).left(TCalculCourant::Capacite);
}

// A stored date key: "NoDate" (exactly) or a text that is not a date leaves
// the date as it was.
void litDate(const IniFile& ini, const ReglageTexte& reglage, Date& date)
{
    const QString texte = litTexte(ini, reglage);
    if (texte == reglage.defaut)
        return;
    if (const auto lue = TexteVersDate(texte))
        date = *lue;
}

// "NoName" / "NoMois" (exactly) mean an empty text; anything else is taken.
QString litNom(const IniFile& ini, const ReglageTexte& reglage)
{
    const QString texte = litTexte(ini, reglage);
    return texte == reglage.defaut ? QString() : texte;
}
} // namespace

void ModeleCalcul::lit(const IniFile& ini)
{
    courant_.dernier_jour = R::section.lit(ini, R::dernierJour, TCalculCourant{}.dernier_jour);
    litDate(ini, R::dateCalcul, courant_.DateCalcul);
    litDate(ini, R::dateIndividu, courant_.DateIndividu);
    courant_.fixePrenom(litNom(ini, R::prenom));
    courant_.fixeLeMois(litNom(ini, R::leMois));
    emit change();
}

void ModeleCalcul::ecrit(IniFile& ini) const
{
    R::section.ecrit(ini, R::dernierJour, courant_.dernier_jour);
    R::section.ecrit(ini, R::dateCalcul, DateVersTexte(courant_.DateCalcul));
    R::section.ecrit(ini, R::dateIndividu, DateVersTexte(courant_.DateIndividu));
    R::section.ecrit(ini, R::prenom, courant_.Prenom);
    R::section.ecrit(ini, R::leMois, courant_.LeMois);
}

} // namespace cyc
