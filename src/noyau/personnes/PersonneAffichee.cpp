/*
 * Builds display text from a person's parts, asking for the language in use on each call, so texts
 * made earlier do not follow a language change. A list goes through the single-person version,
 * which checks the entry's shape before handing its first name and date on to be put into the
 * translated pattern.
 */
#include "PersonneAffichee.h"

#include <QCoreApplication>
#include <QDate>

#include "noyau/commun/DatesTexte.h"
#include "noyau/commun/Langues.h"
#include "noyau/personnes/Personnes.h"

namespace cyc {

QString DateNaissanceAffichee(const Date& naissance)
{
    if (Langues::FrancaisEnCours())
        return DateVersTexte(naissance);
    const QDate date(naissance.annee, naissance.mois, naissance.jour);
    // QDate gives an empty string for a date it rejects, so the numeric text stands in.
    if (!date.isValid())
        return DateVersTexte(naissance);
    return date.toString(QCoreApplication::translate("cyc::Personne", "dd/MM/yyyy",
                                                     "a birth date as shown, always with a four-digit year"));
}

QString PersonneAffichee(const QString& prenom, const Date& naissance)
{
    if (Langues::FrancaisEnCours())
        return prenom + SeparateurEntree() + DateVersTexte(naissance);
    //: %1 the first name, %2 the birth date
    return QCoreApplication::translate("cyc::Personne", "%1 né(e) le %2")
        .arg(prenom, DateNaissanceAffichee(naissance));
}

QString PersonneAffichee(const Personne& personne)
{
    const QString& entree = personne.entree();
    if (Langues::FrancaisEnCours())
        return entree;
    const std::optional<Date> naissance = personne.naissance();
    const QString separateur = SeparateurEntree();
    // For "Julie né(e) le 15/07/1985", 25 - 10 - 10 gives 5, where the separator starts; an entry
    // too short for both gives a negative value.
    const qsizetype finPrenom = entree.size() - personne.dateTexte().size() - separateur.size();
    // The sign is tested before sliced, which needs a start inside the entry.
    if (!naissance || finPrenom < 0 || QStringView(entree).sliced(finPrenom, separateur.size()) != separateur)
        return entree;
    return PersonneAffichee(personne.prenom(), *naissance);
}

QStringList PersonnesAffichees(std::span<const Personne> personnes)
{
    QStringList textes;
    textes.reserve(static_cast<qsizetype>(personnes.size()));
    for (const Personne& personne : personnes)
        textes.append(PersonneAffichee(personne));
    return textes;
}

} // namespace cyc
