#include "Personne.h"

#include "core/commun/Collation.h"
#include "core/commun/DatesTexte.h"
#include "core/personnes/Personnes.h"

namespace cyc {

Personne Personne::depuisEntree(const QString& entree)
{
    PartiesEntree parties = DecoupeEntree(entree);
    Personne personne;
    personne.naissance = TexteVersDate(parties.dateTexte);
    personne.prenom = std::move(parties.prenom);
    personne.dateTexte = std::move(parties.dateTexte);
    personne.entree = entree;
    return personne;
}

std::optional<PersonneDatee> PersonneDatee::depuis(const Personne& personne)
{
    if (!personne.naissance)
        return std::nullopt;
    return PersonneDatee{personne.prenom, *personne.naissance, personne.entree};
}

bool CommenceAvantNaissance(const Date& premierJour, const Date& naissance)
{
    return Quantieme(premierJour) < Quantieme(naissance);
}

PersonneCherchee CherchePersonne(const QStringList& entrees, const QString& nom)
{
    const QString cherche = nom.trimmed();
    const Collation& collation = Collation::instance();
    // The sorted list keeps equal entries in the order they came, so the
    // first equal one met here is the one a search of the sorted list finds.
    for (const QString& entree : entrees)
        if (collation.compare(entree, cherche) == 0)
            return {PersonneCherchee::Etat::Trouvee, entree};

    // Among those of that first name, the least under the list's order, the
    // first met of equal ones: the one the sorted list shows first.
    const QString* premiere = nullptr;
    int nombre = 0;
    for (const QString& entree : entrees) {
        if (DecoupeEntree(entree).prenom.compare(cherche, Qt::CaseInsensitive) != 0)
            continue;
        ++nombre;
        if (!premiere || collation.compare(entree, *premiere) < 0)
            premiere = &entree;
    }
    if (nombre == 0)
        return {};
    return {nombre == 1 ? PersonneCherchee::Etat::Trouvee : PersonneCherchee::Etat::Plusieurs, *premiere};
}

} // namespace cyc
