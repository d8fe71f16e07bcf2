#include "Personne.h"

#include "core/commun/Collation.h"
#include "core/commun/DatesTexte.h"

#include <utility>

namespace cyc {

namespace {

// The separator and the date make the last 20 characters of a well-formed entry.
constexpr qsizetype LongueurDate = 10;
constexpr qsizetype LongueurFin = 20;

bool estBlanc(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

Personne Personne::depuisEntree(QString entree)
{
    Personne personne;
    personne.entree_ = std::move(entree);
    const QString& texte = personne.entree_;
    const qsizetype l = texte.size();
    if (l > LongueurFin) {
        // The first name as SupprimeBlancs would leave it: only its place is kept.
        qsizetype debut = 0;
        qsizetype fin = l - LongueurFin;
        while (debut < fin && estBlanc(texte[debut]))
            ++debut;
        while (fin > debut && estBlanc(texte[fin - 1]))
            --fin;
        personne.debutPrenom_ = static_cast<int32_t>(debut);
        personne.longueurPrenom_ = static_cast<int32_t>(fin - debut);
    }
    personne.naissance_ = TexteVersDate(QStringView(texte).right(LongueurDate));
    return personne;
}

QString Personne::dateTexte() const
{
    return entree_.right(LongueurDate);
}

QList<Personne> PersonnesDepuisEntrees(const QStringList& entrees)
{
    QList<Personne> personnes;
    personnes.reserve(entrees.size());
    for (const QString& entree : entrees)
        personnes.append(Personne::depuisEntree(entree));
    return personnes;
}

std::optional<PersonneDatee> PersonneDatee::depuis(const Personne& personne)
{
    if (!personne.naissance())
        return std::nullopt;
    return PersonneDatee{personne.prenom(), *personne.naissance(), personne.entree()};
}

bool CommenceAvantNaissance(const Date& premierJour, const Date& naissance)
{
    return Quantieme(premierJour) < Quantieme(naissance);
}

PersonneCherchee CherchePersonne(std::span<const Personne> personnes, const QString& nom)
{
    const QString cherche = nom.trimmed();
    const Collation& collation = Collation::instance();
    // The sorted list keeps equal entries in the order they came, so the
    // first equal one met here is the one a search of the sorted list finds.
    for (const Personne& personne : personnes)
        if (collation.compare(personne.entree(), cherche) == 0)
            return {PersonneCherchee::Etat::Trouvee, personne};

    // Among those of that first name, the least under the list's order, the
    // first met of equal ones: the one the sorted list shows first.
    const Personne* premiere = nullptr;
    int nombre = 0;
    for (const Personne& personne : personnes) {
        if (personne.prenom().compare(cherche, Qt::CaseInsensitive) != 0)
            continue;
        ++nombre;
        if (!premiere || collation.compare(personne.entree(), premiere->entree()) < 0)
            premiere = &personne;
    }
    if (nombre == 0)
        return {};
    return {nombre == 1 ? PersonneCherchee::Etat::Trouvee : PersonneCherchee::Etat::Plusieurs, *premiere};
}

} // namespace cyc
