#include "Personne.h"

#include "noyau/commun/Collation.h"
#include "noyau/commun/DatesTexte.h"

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

// The first name's start and length in an entry: what comes before the
// separator and the date, blanks removed at both ends as SupprimeBlancs does.
std::pair<qsizetype, qsizetype> placePrenom(QStringView entree)
{
    if (entree.size() <= LongueurFin)
        return {0, 0};
    qsizetype debut = 0;
    qsizetype fin = entree.size() - LongueurFin;
    while (debut < fin && estBlanc(entree[debut]))
        ++debut;
    while (fin > debut && estBlanc(entree[fin - 1]))
        --fin;
    return {debut, fin - debut};
}

} // namespace

static_assert(sizeof(Personne) <= 32, "a person is one string and 8 bytes");

Personne Personne::depuisEntree(QString entree)
{
    Personne personne;
    personne.entree_ = std::move(entree);
    const QStringView texte = personne.entree_;
    const auto [debut, longueur] = placePrenom(texte);
    if (debut + longueur < PrenomAChercher) {
        personne.debutPrenom_ = static_cast<uint16_t>(debut);
        personne.longueurPrenom_ = static_cast<uint16_t>(longueur);
    } else {
        personne.longueurPrenom_ = PrenomAChercher;
    }
    if (const std::optional<Date> date = TexteVersDate(texte.right(LongueurDate)))
        personne.naissance_ = static_cast<uint32_t>(date->annee) << 9 |
                              static_cast<uint32_t>(date->mois) << 5 | static_cast<uint32_t>(date->jour);
    return personne;
}

QString Personne::prenom() const
{
    if (longueurPrenom_ != PrenomAChercher)
        return entree_.mid(debutPrenom_, longueurPrenom_);
    const auto [debut, longueur] = placePrenom(entree_);
    return entree_.mid(debut, longueur);
}

QString Personne::dateTexte() const
{
    return entree_.right(LongueurDate);
}

std::optional<Date> Personne::naissance() const
{
    if (naissance_ == 0)
        return std::nullopt;
    return Date{static_cast<int32_t>(naissance_ >> 9), static_cast<int32_t>(naissance_ >> 5 & 0xF),
                static_cast<int32_t>(naissance_ & 0x1F)};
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
